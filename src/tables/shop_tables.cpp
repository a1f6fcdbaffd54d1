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
    cashShopList = ReadCashShopRows(sheet);
}

const CashShopInfo& CashShopTable::GetCashShopInfo(std::string_view productId) const {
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

void PackageShopTable::GetPackgeShopReward(const PackageShopInfo& package) {
    GD_UserInfo& profile = GameData::instance->userInfo;
    HaveChest& chests = profile.HaveChestCnt;
    for (const auto [type, value] : package.RewardList) {
        switch (type) {
            case RewardType::Gold: AddToBalance(profile.Gold, value, GoldScale(profile)); break;
            case RewardType::Cash: AddToBalance(profile.Cash, value); break;
            case RewardType::NormalCharChest: AddToBalance(chests.NormalCharChestCnt, value); break;
            case RewardType::RareCharChest: AddToBalance(chests.RareCharChestCnt, value); break;
            case RewardType::EpicCharChest: AddToBalance(chests.EpicCharChestCnt, value); break;
            case RewardType::LegendCharChest: AddToBalance(chests.LegendCharChestCnt, value); break;
            default: break;
        }
    }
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
    return ListHelper::Where(dailyShopList, [&](const DailyShopInfo& offer) { return offer.Day == day; });
}

int DailyShopTable::GetLastDay() const {
    return Largest(dailyShopList, &DailyShopInfo::Day);
}

}  // namespace velmora
