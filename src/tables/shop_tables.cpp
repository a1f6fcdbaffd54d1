// The five shop tables.
#include "core/my_strings.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "player/gold_scale.h"
#include "tables/cash_shop_table.h"
#include "tables/chest_shop_table.h"
#include "tables/daily_shop_table.h"
#include "tables/gold_shop_table.h"
#include "tables/lookups.h"
#include "tables/package_shop_table.h"

namespace velmora {

CashShopTable::CashShopTable() : Table(MyStrings::CashShopTableFileName) {}

void CashShopTable::Read(const TableSheet& sheet) {
    // The list is replaced only after every row has been read. If ReadCashShopRows throws, the old
    // rows stay; once it succeeds, references handed out earlier no longer hold.
    cashShopList = ReadCashShopRows(sheet);
}

const CashShopInfo& CashShopTable::GetCashShopInfo(std::string_view productId) const {
    // The result refers to a row inside cashShopList, so it must not be kept across another Read.
    return RequireRow(cashShopList, &CashShopInfo::GoogleStoreId, productId, "gem pack with the product id");
}

GoldShopTable::GoldShopTable() : Table(MyStrings::GoldShopTableFileName) {}

void GoldShopTable::Read(const TableSheet& sheet) {
    goldShopList = ReadGoldShopRows(sheet);
}

PackageShopTable::PackageShopTable() : Table(MyStrings::PackageShopTableFileName) {}

void PackageShopTable::Read(const TableSheet& sheet) {
    packageShopList = ReadPackageShopRows(sheet);
}

const PackageShopInfo& PackageShopTable::GetPackageShopInfo(std::string_view productId) const {
    return RequireRow(packageShopList, &PackageShopInfo::GoogleStoreId, productId, "package with the product id");
}

namespace {

/// Where a package puts each type of reward that it brings: gold, the paid gems and the held chests.
int* PackageBalance(GD_UserInfo& profile, RewardType type) {
    HaveChest& chests = profile.HaveChestCnt;
    switch (type) {
        case RewardType::Gold: return &profile.Gold;
        // Goes to Cash, which the profile keeps apart from FreeCash.
        case RewardType::Cash: return &profile.Cash;
        case RewardType::NormalCharChest: return &chests.NormalCharChestCnt;
        case RewardType::RareCharChest: return &chests.RareCharChestCnt;
        case RewardType::EpicCharChest: return &chests.EpicCharChestCnt;
        case RewardType::LegendCharChest: return &chests.LegendCharChestCnt;
        // Null tells GetPackgeShopReward that the type has no balance here, and it then adds
        // nothing for it.
        default: return nullptr;
    }
}

}  // namespace

void PackageShopTable::GetPackgeShopReward(const PackageShopInfo& package) {
    GD_UserInfo& profile = GameData::instance->userInfo;
    for (const auto [type, value] : package.RewardList) {
        // A reward passes two gates: IsPackageReward here, and a balance of its own two lines
        // below. One that fails either is skipped, and the rest of the list is still paid out.
        if (!IsPackageReward(type)) continue;
        // Gold alone takes the player's GoldScale; 3 rare chests are added with scale 1. The scale
        // is worked out for each gold reward, from the profile as the rewards before it left it.
        const int scale = type == RewardType::Gold ? GoldScale(profile) : 1;
        if (int* balance = PackageBalance(profile, type)) AddToBalance(*balance, value, scale);
    }
    // Recorded after the payout, one entry for each call.
    profile.BuyPackageShopItemList.push_back(package.PackageShopId);
}

ChestShopTable::ChestShopTable() : Table(MyStrings::ChestShopTableFileName) {}

void ChestShopTable::Read(const TableSheet& sheet) {
    chestShopList = ReadChestShopRows(sheet);
}

DailyShopTable::DailyShopTable() : Table(MyStrings::DailyShopTableFileName) {}

void DailyShopTable::Read(const TableSheet& sheet) {
    dailyShopList = ReadDailyShopRows(sheet);
}

std::vector<DailyShopInfo> DailyShopTable::GetDailyShopInfoByDay(int day) const {
    // These are copies, so they outlive a new Read. A day without offers gives an empty list.
    return ListHelper::Where(dailyShopList, [&](const DailyShopInfo& offer) { return offer.Day == day; });
}

int DailyShopTable::GetLastDay() const {
    // With offers for days 1 to 7 this is 7, in whatever order the rows stand.
    return Largest(dailyShopList, &DailyShopInfo::Day);
}

}  // namespace velmora
