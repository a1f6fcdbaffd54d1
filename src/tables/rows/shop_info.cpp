#include "tables/rows/shop_info.h"

#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kRewardSlots = 5;

ShopTerms ReadShopTerms(const TableRow& row) {
    return {
        .LimitedType = row["LimitedType"],
        .LimitedCount = row["LimitedCount"],
        .PurchaseType = row["PurchaseType"],
        .Use = row["Use"],
    };
}

CashShopInfo ReadCashShop(const TableRow& row) {
    CashShopInfo info{ReadShopTerms(row)};
    row["CashShopId"].Store(info.CashShopId);
    row["RewardType"].Store(info.RewardType);
    row["RewardValue"].Store(info.RewardValue);
    row["RewardBonus"].Store(info.RewardBonus);
    row["GoogleStoreId"].Store(info.GoogleStoreId);
    row["AppleStoreId"].Store(info.AppleStoreId);
    row["OneStoreId"].Store(info.OneStoreId);
    return info;
}

GoldShopInfo ReadGoldShop(const TableRow& row) {
    GoldShopInfo info{ReadShopTerms(row)};
    row["GoldShopId"].Store(info.GoldShopId);
    row["RewardType"].Store(info.RewardType);
    row["RewardValue"].Store(info.RewardValue);
    row["RewardBonus"].Store(info.RewardBonus);
    return info;
}

PackageShopInfo ReadPackageShop(const TableRow& row) {
    PackageShopInfo info{ReadShopTerms(row)};
    row["PackageShopId"].Store(info.PackageShopId);
    info.RewardList = row.MapSlots(kRewardSlots, ReadReward);
    row["GoogleStoreId"].Store(info.GoogleStoreId);
    row["AppleStoreId"].Store(info.AppleStoreId);
    row["OneStoreId"].Store(info.OneStoreId);
    return info;
}

ChestShopInfo ReadChestShop(const TableRow& row) {
    ChestShopInfo info{ReadShopTerms(row)};
    row["ChestShopId"].Store(info.ChestShopId);
    row["MinRewardGold"].Store(info.MinRewardGold);
    row["MaxRewardGold"].Store(info.MaxRewardGold);
    info.RewardList = row.MapSlots(kRewardSlots, ReadReward);
    return info;
}

DailyShopInfo ReadDailyShop(const TableRow& row) {
    DailyShopInfo info{ReadShopTerms(row)};
    row["DailyShopId"].Store(info.DailyShopId);
    row["RewardType"].Store(info.RewardType);
    row["RewardValue"].Store(info.RewardValue);
    row["RewardCount"].Store(info.RewardCount);
    row["Day"].Store(info.Day);
    return info;
}

}  // namespace

std::vector<CashShopInfo> ReadCashShopRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadCashShop, "CashShopId");
}

std::vector<GoldShopInfo> ReadGoldShopRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadGoldShop, "GoldShopId");
}

std::vector<PackageShopInfo> ReadPackageShopRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadPackageShop, "PackageShopId");
}

std::vector<ChestShopInfo> ReadChestShopRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadChestShop, "ChestShopId");
}

std::vector<DailyShopInfo> ReadDailyShopRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadDailyShop, "DailyShopId");
}

}  // namespace velmora
