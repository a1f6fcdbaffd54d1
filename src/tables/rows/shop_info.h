// The rows of the five shops. Gold amounts are before the gold scale.
#pragma once

#include <string>
#include <vector>

#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(ItemBuyType, None, UpgradeBuy, LimitedBuy, UnlimitedBuy, Roulette, Gacha);
VELMORA_ENUM(ShopTabType, PackageShop, DailyShop, ChestShop, CashShop, GoldShop);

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
