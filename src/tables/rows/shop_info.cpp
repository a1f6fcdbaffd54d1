#include "tables/rows/shop_info.h"

#include <algorithm>
#include <array>

#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kRewardSlots = 5;

// Prices and amounts of one purchase. Gold is counted in coins of the best stage, whose scale multiplies it, so it
// stays small enough for the product to keep to 32 bits.
constexpr ColumnRange kRanges[] = {
    {"LimitedCount", 0, 1'000},   {"Use", 0, 10'000'000},        {"Day", 1, 1'000},
    {"RewardCount", 0, 1'000},    {"RewardBonus", 0, 1'000'000}, {"MinRewardGold", 0, 10'000},
    {"MaxRewardGold", 0, 10'000},
};

/// Those of every shop, then one for the amounts of its rewards: gems or gold, or the hero copies of a chest.
constexpr auto WithRewardRange(double most) {
    std::array<ColumnRange, std::size(kRanges) + 1> ranges{};
    std::ranges::copy(kRanges, ranges.begin());
    ranges.back() = {"RewardValue*", 0, most};
    return ranges;
}

constexpr auto kAmountRanges = WithRewardRange(1'000'000);
constexpr auto kChestRanges = WithRewardRange(1'000);

template <class Record>
std::vector<Record> ReadShopRows(const TableSheet& sheet, Record (*read)(const TableRow&), std::string_view idColumn,
                                 std::span<const ColumnRange> ranges) {
    sheet.Bound(ranges);
    return sheet.MapRows(read, idColumn);
}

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
    info.RewardValue = ReadRewardValue(row["RewardValue"], info.RewardType);
    row["RewardCount"].Store(info.RewardCount);
    row["Day"].Store(info.Day);
    return info;
}

}  // namespace

std::vector<CashShopInfo> ReadCashShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadCashShop, "CashShopId", kAmountRanges);
}

std::vector<GoldShopInfo> ReadGoldShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadGoldShop, "GoldShopId", kAmountRanges);
}

std::vector<PackageShopInfo> ReadPackageShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadPackageShop, "PackageShopId", kAmountRanges);
}

std::vector<ChestShopInfo> ReadChestShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadChestShop, "ChestShopId", kChestRanges);
}

// Its reward values are texts: an amount, or a hero's id.
std::vector<DailyShopInfo> ReadDailyShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadDailyShop, "DailyShopId", kRanges);
}

}  // namespace velmora
