// The packages: bundles of gems, gold and chests from the store, each limited to some purchases a day.
#pragma once

#include "shop/buy_button.h"
#include "shop/shop_page.h"
#include "tables/rows/shop_info.h"

namespace velmora {

class Grid;
class ShopCard;
struct GD_UserInfo;

int TimesBought(const GD_UserInfo& profile, const PackageShopInfo& package);
/// Unlike a daily offer, a package whose limit is 0 never sells out.
bool IsSoldOut(const GD_UserInfo& profile, const PackageShopInfo& package);

/// One line of a package's contents.
class PackageRewardItem : public Component {
public:
    void SetPackageRewardItem(const RewardListItem& item);

private:
    Ref<Image> rewardSprite;
    Ref<Label> rewardValueLabel;
};

class PackageShopItem_P : public Component, public BuyButton {
public:
    void SetPackageShopPItem(const PackageShopInfo& info);
    /// Always through the store, whatever price the row shows.
    void Buy();
    /// Grants the package unpaid. Nothing calls it.
    void GetPackage();

private:
    void ShowContents();
    void ShowPurchaseCount();

    Ref<ShopCard> card;
    Ref<Image> packageSprite;
    Ref<Label> nameLabel, buyCountLabel;
    Ref<Node> limitPivot;
    Ref<Grid> contentsGrid;
    /// The room for the contents, which shrink if they need more.
    float contentsHeight = 1;
    /// Gems, gold, and then the other contents in their order.
    std::vector<Ref<PackageRewardItem>> packageRewardItems;
    PackageShopInfo _packageShopInfo;
};

class PackageShopManager_New : public ShopPage<PackageShopManager_New> {
public:
    void InitPackageShop();
    void RemovePackageShop() { list->Clear(); }
    /// Stores the present month, which nothing reads.
    static void CalcMonth();

private:
    void BuildList() override { InitPackageShop(); }
    void RemoveList() override { RemovePackageShop(); }
};

}  // namespace velmora
