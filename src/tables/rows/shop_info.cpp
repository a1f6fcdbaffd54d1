/*
 * Turns the sheets of the five shops into records and refuses rows that the shops could not sell
 * or pay out as written. Each public reader goes through one template, which sets the column
 * ranges on the sheet and then maps every row with that shop's own row reader. A row reader starts
 * from the shared buying terms, stores its own columns and checks them against the lists in the
 * header. Rules about rows that must exist, one for each hero chest and one for each daily set,
 * run last, since they need the whole table.
 */
#include "tables/rows/shop_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

// Prices and amounts of one purchase. Gold is counted in coins of the best stage, whose scale multiplies it, so it
// stays small enough for the product to keep to 32 bits.
constexpr ColumnRange kRanges[] = {
    {"LimitedCount", 0, 1'000},   {"Use", 0, 10'000'000},        {"Day", 1, 1'000},
    {"RewardCount", 0, 1'000},    {"RewardBonus", 0, 1'000'000}, {"MinRewardGold", 0, 10'000},
    {"MaxRewardGold", 0, 10'000},
};

/// Those of every shop, then one for the amounts of its rewards: gems or gold, or the hero copies of a chest.
constexpr auto WithRewardRange(double most) {
    // One place longer than kRanges: the copy fills all but the last, which takes the range of the
    // reward amounts.
    std::array<ColumnRange, std::size(kRanges) + 1> ranges{};
    std::ranges::copy(kRanges, ranges.begin());
    ranges.back() = {"RewardValue*", 0, most};
    return ranges;
}

constexpr auto kAmountRanges = WithRewardRange(1'000'000);
constexpr auto kChestRanges = WithRewardRange(1'000);

/// A row is found by its id and, for a product of the store, by its product id.
template <class Record, class... Ids>
std::vector<Record> ReadShopRows(const TableSheet& sheet, Record (*read)(const TableRow&),
                                 std::span<const ColumnRange> ranges, const Ids&... idColumns) {
    sheet.Bound(ranges);
    return sheet.MapRows(read, idColumns...);
}

// The result initializes the ShopTerms base of each shop's record, whose other fields keep their
// defaults until the row reader stores them.
ShopTerms ReadShopTerms(const TableRow& row) {
    return {
        .LimitedType = row["LimitedType"],
        .LimitedCount = row["LimitedCount"],
        .PurchaseType = row["PurchaseType"],
        .Use = row["Use"],
    };
}

/// The way of paying must be one that the shop's window takes.
void RequirePayment(const TableRow& row, const ShopTerms& terms, std::span<const PurchaseType> handled,
                    std::string_view what) {
    RequireHandled<PurchaseType>(row["PurchaseType"], terms.PurchaseType, handled,
                                 fmt::format("the ways that {} is paid for", what));
}

/// The purchase grant finds a product in the packages when its id holds the mark, and in the gem packs otherwise.
void RequireRoutedTo(const TableCell& productId, bool isPackage) {
    // The search minds case and finds the mark anywhere in the id: "big_package_1" is a package,
    // while "Package_1" goes to the gem packs.
    if (IsPackageProduct(productId.Text()) == isPackage) return;
    productId.Fail(isPackage ? fmt::format("does not hold \"{}\", and only a purchase whose product id holds it is "
                                           "granted from the packages",
                                           kPackageProductMark)
                             : fmt::format("holds \"{}\", and a purchase whose product id holds it is granted from the "
                                           "packages, never from the gem packs",
                                           kPackageProductMark));
}

/// A gem pack's bonus is the part of its gems that the card shows apart. (A gold offer's is not scaled, and so is the
/// part of the gold at the player's scale.)
void RequireBonusWithin(const TableRow& row, int total, int bonus) {
    // A bonus equal to the total passes: with a RewardValue of 500, a bonus of 500 is accepted and
    // 501 fails.
    if (bonus <= total) return;
    row["RewardBonus"].Fail(fmt::format("is more than the RewardValue {}, of which the bonus is a part", total));
}

std::vector<std::string> NamesOf(std::span<const RewardType> types) {
    std::vector<std::string> names;
    for (const RewardType type : types) names.push_back(EnumName(type));
    return names;
}

CashShopInfo ReadCashShop(const TableRow& row) {
    CashShopInfo info{ReadShopTerms(row)};
    row["CashShopId"].Store(info.CashShopId);
    row["RewardType"].Store(info.RewardType);
    row["RewardValue"].Store(info.RewardValue);
    row["RewardBonus"].Store(info.RewardBonus);
    // Both amounts must be stored by now, or the check would compare the zeros that the record
    // starts with.
    RequireBonusWithin(row, info.RewardValue, info.RewardBonus);
    row["GoogleStoreId"].Store(info.GoogleStoreId);
    // Only the Google id is held to the mark, because purchases are matched by it; the Apple and
    // OneStore ids are just stored.
    RequireRoutedTo(row["GoogleStoreId"], false);
    row["AppleStoreId"].Store(info.AppleStoreId);
    row["OneStoreId"].Store(info.OneStoreId);
    return info;
}

GoldShopInfo ReadGoldShop(const TableRow& row) {
    GoldShopInfo info{ReadShopTerms(row)};
    RequirePayment(row, info, kGoldShopPayments, "gold");
    row["GoldShopId"].Store(info.GoldShopId);
    row["RewardType"].Store(info.RewardType);
    RequireHandled<RewardType>(row["RewardType"], info.RewardType, kGoldShopRewards,
                               "the rewards that gold offers bring");
    row["RewardValue"].Store(info.RewardValue);
    row["RewardBonus"].Store(info.RewardBonus);
    return info;
}

// None is not in kPackageRewards, so an empty slot must skip the list check. ReadReward has
// already refused one that holds an amount.
RewardListItem ReadPackageReward(const TableRow& slot) {
    const RewardListItem item = ReadReward(slot);
    if (item.RewardType != RewardType::None) {
        RequireHandled<RewardType>(slot["RewardType"], item.RewardType, kPackageRewards,
                                   "the types of reward that a package brings");
    }
    return item;
}

// Reads one slot of a chest, which is either empty or a grade ticket. RewardValue counts the
// copies of the drawn hero, so a ticket needs 1 or more here, and kChestRanges sets the upper end
// at 1,000.
RewardListItem ReadChestContent(const TableRow& slot) {
    const RewardListItem item = ReadReward(slot);
    if (item.RewardType == RewardType::None) return item;
    RequireHandled<RewardType>(slot["RewardType"], item.RewardType, kGradeTickets,
                               "the tickets that a chest draws heroes by");
    if (item.RewardValue < 1) slot["RewardValue"].Fail("copies of a hero are drawn, and a ticket draws at least one");
    return item;
}

PackageShopInfo ReadPackageShop(const TableRow& row) {
    PackageShopInfo info{ReadShopTerms(row)};
    RequirePayment(row, info, kPackagePayments, "a package");
    row["PackageShopId"].Store(info.PackageShopId);
    // Empty slots stay in the list as None items, so a reward's index plus one is still the number
    // of its slot.
    info.RewardList = row.MapSlots(kShopRewardSlots, ReadPackageReward);
    row["GoogleStoreId"].Store(info.GoogleStoreId);
    RequireRoutedTo(row["GoogleStoreId"], true);
    row["AppleStoreId"].Store(info.AppleStoreId);
    row["OneStoreId"].Store(info.OneStoreId);
    return info;
}

ChestShopInfo ReadChestShop(const TableRow& row) {
    ChestShopInfo info{ReadShopTerms(row)};
    RequirePayment(row, info, kChestPayments, "a chest");
    row["ChestShopId"].Store(info.ChestShopId);
    // The id doubles as the name of the reward type that the row opens, so an id that names no
    // hero chest is refused together with the list of those that would do.
    if (!HeroChestNamed(info.ChestShopId)) {
        FailUnhandled(row["ChestShopId"], "the hero chests that the chest shop opens", NamesOf(kHeroChests));
    }
    row["MinRewardGold"].Store(info.MinRewardGold);
    row["MaxRewardGold"].Store(info.MaxRewardGold);
    // Equal bounds are accepted: 100 and 100 simply leave one amount to draw.
    if (info.MaxRewardGold < info.MinRewardGold) {
        row["MaxRewardGold"].Fail(fmt::format(
            "is below the MinRewardGold {}, and the gold of a chest is drawn between the two", info.MinRewardGold));
    }
    info.RewardList = row.MapSlots(kShopRewardSlots, ReadChestContent);
    // TicketGrade gives 0 for None, and the slot reader let through nothing but None and tickets,
    // so this holds only when every slot is empty. The failure is then put on slot 1, as no single
    // slot is to blame.
    if (std::ranges::none_of(info.RewardList,
                             [](const RewardListItem& item) { return TicketGrade(item.RewardType); })) {
        row.Slot(1)["RewardType"].FailHere(
            "the chest holds no ticket, and an opening shows the first hero that it draws, so it draws at least one");
    }
    return info;
}

/// Each hero chest that a reward brings is opened by its own row.
void RequireEachHeroChest(const TableSheet& sheet, const std::vector<ChestShopInfo>& chests) {
    // A missing row cannot be noticed while reading the others, so this runs on the finished list.
    // As ReadChestShop refuses any id that is not a hero chest, the ids then cover exactly
    // kHeroChests.
    for (const RewardType kind : kHeroChests) {
        if (std::ranges::find(chests, EnumName(kind), &ChestShopInfo::ChestShopId) != chests.end()) continue;
        sheet.FailAfterRows(fmt::format("there is no row for the {}, which rewards bring and only the chest shop opens",
                                        EnumName(kind)));
    }
}

DailyShopInfo ReadDailyShop(const TableRow& row) {
    DailyShopInfo info{ReadShopTerms(row)};
    // Stricter than the shared range, which lets LimitedCount be 0 because that means no limit on
    // a package.
    if (info.LimitedCount < 1) {
        row["LimitedCount"].Fail("is a limit that lets no one buy the offer, and a daily offer is sold at least once");
    }
    RequirePayment(row, info, kDailyShopPayments, "a daily offer");
    row["DailyShopId"].Store(info.DailyShopId);
    row["RewardType"].Store(info.RewardType);
    RequireHandled<RewardType>(row["RewardType"], info.RewardType, kDailyShopRewards,
                               "the rewards that a daily offer brings");
    // RewardType must be stored first, as it decides how this text is read: as a hero's id for
    // CharId, or as an amount.
    info.RewardValue = ReadRewardValue(row["RewardValue"], info.RewardType);
    row["RewardCount"].Store(info.RewardCount);
    // Only a hero is held to a count here; an offer of gold or gems passes with RewardCount 0.
    if (info.RewardType == RewardType::CharId && info.RewardCount < 1) {
        row["RewardCount"].Fail("copies of the hero are given, and an offer of a hero gives at least one");
    }
    row["Day"].Store(info.Day);
    // The shared range lets Day go up to 1,000, but only sets 1 to 49 are drawn: Day 50 passes the
    // first and fails here.
    static constexpr ColumnRange kDrawnSets{"Day", 1, kDailyShopSets};
    row["Day"].RequireWithin(kDrawnSets, "the sets of offers that a refresh draws", info.Day);
    return info;
}

/// A refresh may draw any of the sets, so each has its offers.
void RequireEachDailySet(const TableSheet& sheet, const std::vector<DailyShopInfo>& offers) {
    // Offers with Days 1, 2 and 4 fail at 3, the first gap. Several offers may share a day, since
    // one match is enough.
    for (int day = 1; day <= kDailyShopSets; ++day) {
        if (std::ranges::find(offers, day, &DailyShopInfo::Day) != offers.end()) continue;
        sheet.FailAfterRows(fmt::format("there is no offer of Day {}, and a refresh draws each of the sets 1 to {}",
                                        day, kDailyShopSets));
    }
}

}  // namespace

std::optional<RewardType> HeroChestNamed(std::string_view id) {
    const auto type = TryParseEnum<RewardType>(id);
    // Being a reward type is not enough: a name such as "Gold" belongs to the enum but to no
    // chest, so it gives nullopt as an unknown name does.
    if (!type || std::ranges::find(kHeroChests, *type) == std::end(kHeroChests)) return std::nullopt;
    return type;
}

std::vector<CashShopInfo> ReadCashShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadCashShop, kAmountRanges, "CashShopId", "GoogleStoreId");
}

std::vector<GoldShopInfo> ReadGoldShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadGoldShop, kAmountRanges, "GoldShopId");
}

std::vector<PackageShopInfo> ReadPackageShopRows(const TableSheet& sheet) {
    return ReadShopRows(sheet, ReadPackageShop, kAmountRanges, "PackageShopId", "GoogleStoreId");
}

std::vector<ChestShopInfo> ReadChestShopRows(const TableSheet& sheet) {
    // The lower limit of kChestRanges applies because a chest's RewardValue counts copies of a
    // hero, not gems or gold.
    std::vector<ChestShopInfo> chests = ReadShopRows(sheet, ReadChestShop, kChestRanges, "ChestShopId");
    RequireEachHeroChest(sheet, chests);
    return chests;
}

// Its reward values are texts: an amount, or a hero's id.
std::vector<DailyShopInfo> ReadDailyShopRows(const TableSheet& sheet) {
    // Bound by kRanges alone, without a range for RewardValue, because that cell may hold a hero's
    // id. ReadRewardValue bounds the amounts instead, to the same 1,000,000 as in the other shops.
    std::vector<DailyShopInfo> offers = ReadShopRows(sheet, ReadDailyShop, kRanges, "DailyShopId");
    RequireEachDailySet(sheet, offers);
    return offers;
}

}  // namespace velmora
