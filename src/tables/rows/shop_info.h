// The rows of the five shops. Gold amounts are before the gold scale.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(ItemBuyType, None, UpgradeBuy, LimitedBuy, UnlimitedBuy, Roulette, Gacha);
VELMORA_ENUM(ShopTabType, PackageShop, DailyShop, ChestShop, CashShop, GoldShop);

// What the readers of the shops handle. The tables are held to the same lists, so that no row sells what its reader
// would quietly not bring.

/// A purchase whose product id holds "package" is granted from the packages, and any other from the gem packs.
inline constexpr std::string_view kPackageProductMark = "package";
constexpr bool IsPackageProduct(std::string_view productId) {
    return productId.find(kPackageProductMark) != std::string_view::npos;
}
/// What a bought package brings: gold (times the gold scale), paid gems and hero chests. None is an empty slot.
inline constexpr RewardType kPackageRewards[] = {
    RewardType::Gold,          RewardType::Cash,          RewardType::NormalCharChest,
    RewardType::RareCharChest, RewardType::EpicCharChest, RewardType::LegendCharChest};
constexpr bool IsPackageReward(RewardType type) {
    return std::ranges::find(kPackageRewards, type) != std::end(kPackageRewards);
}
/// Packages are always bought from the store, and gold always with gems.
inline constexpr velmora::PurchaseType kPackagePayments[] = {PurchaseType::IAP};
inline constexpr velmora::PurchaseType kGoldShopPayments[] = {PurchaseType::Cash};
inline constexpr RewardType kGoldShopRewards[] = {RewardType::Gold};

/// The four hero chests, from Normal to Legend. The chest shop opens each, by a row whose id is its name.
inline constexpr RewardType kHeroChests[] = {RewardType::NormalCharChest, RewardType::RareCharChest,
                                             RewardType::EpicCharChest, RewardType::LegendCharChest};
/// The hero chest whose name `id` is, if any.
std::optional<RewardType> HeroChestNamed(std::string_view id);
/// What a chest holds: a ticket for each hero that it draws, by grade from 1. The numbers of these members are not in
/// grade order. None is an empty slot.
inline constexpr RewardType kGradeTickets[] = {RewardType::CharGradeFixTicket1, RewardType::CharGradeFixTicket2,
                                               RewardType::CharGradeFixTicket3, RewardType::CharGradeFixTicket4,
                                               RewardType::CharGradeFixTicket5, RewardType::CharGradeFixTicket6};
/// The grade that a chest's ticket draws, or 0 for another type.
constexpr int TicketGrade(RewardType type) {
    const auto ticket = std::ranges::find(kGradeTickets, type);
    return ticket == std::end(kGradeTickets) ? 0 : static_cast<int>(ticket - std::begin(kGradeTickets)) + 1;
}
/// The slots of a package's or a chest's contents. A chest's card and its information show a ticket for each.
inline constexpr int kShopRewardSlots = 5;
/// How a chest is paid for when none is held.
inline constexpr velmora::PurchaseType kChestPayments[] = {PurchaseType::Cash, PurchaseType::Gold};

/// What an offer of the daily shop brings, and how it is paid for: free, gold, gems or a watched video.
inline constexpr RewardType kDailyShopRewards[] = {RewardType::CharId, RewardType::Cash, RewardType::Gold};
inline constexpr velmora::PurchaseType kDailyShopPayments[] = {PurchaseType::None, PurchaseType::Gold,
                                                               PurchaseType::Cash, PurchaseType::Ad};
/// A refresh of the daily shop draws one of the sets of offers 1 to this.
inline constexpr int kDailyShopSets = 49;

/// What every shop row says about buying it.
struct ShopTerms {
    ItemBuyType LimitedType{};
    int LimitedCount = 0;  ///< How often it may be bought; 0 sets no limit on a package.
    velmora::PurchaseType PurchaseType{};
    int Use = 0;  ///< The price.
};

struct CashShopInfo : ShopTerms {
    std::string CashShopId;
    velmora::RewardType RewardType{};
    int RewardValue = 0;
    int RewardBonus = 0;        ///< The part of RewardValue that is shown as a bonus.
    std::string GoogleStoreId;  ///< The product id that purchases are matched by.
    std::string AppleStoreId;
    std::string OneStoreId;
};

struct GoldShopInfo : ShopTerms {
    std::string GoldShopId;
    velmora::RewardType RewardType{};
    int RewardValue = 0;
    int RewardBonus = 0;
};

struct PackageShopInfo : ShopTerms {
    std::string PackageShopId;
    std::vector<RewardListItem> RewardList;  ///< Always five.
    std::string GoogleStoreId;               ///< The product id that purchases are matched by.
    std::string AppleStoreId;
    std::string OneStoreId;
};

struct ChestShopInfo : ShopTerms {
    std::string ChestShopId;
    int MinRewardGold = 0;
    int MaxRewardGold = 0;
    std::vector<RewardListItem> RewardList;  ///< Always five: a grade ticket draws one hero in that many copies.
};

struct DailyShopInfo : ShopTerms {
    std::string DailyShopId;
    velmora::RewardType RewardType{};
    std::string RewardValue;  ///< An amount, or the character id for RewardType::CharId.
    int RewardCount = 0;
    int Day = 0;
};

std::vector<CashShopInfo> ReadCashShopRows(const TableSheet& sheet);
std::vector<GoldShopInfo> ReadGoldShopRows(const TableSheet& sheet);
std::vector<PackageShopInfo> ReadPackageShopRows(const TableSheet& sheet);
std::vector<ChestShopInfo> ReadChestShopRows(const TableSheet& sheet);
std::vector<DailyShopInfo> ReadDailyShopRows(const TableSheet& sheet);

}  // namespace velmora
