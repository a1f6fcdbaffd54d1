// The two tabs of the money window: gem packs from the store, and gold for gems. Neither has a purchase limit.
#pragma once

#include "shop/buy_button.h"
#include "shop/shop_page.h"
#include "tables/rows/shop_info.h"

namespace velmora {

class ShopCard;
struct GoodsLook;

/// What a gem row and a gold row share.
class MoneyShopItem : public Component, public BuyButton {
public:
    Ref<ShopCard> card;
    Ref<Image> goodsSprite;
    Ref<Label> nameLabel, bonusLabel;
    Ref<Node> bonusObj;

protected:
    void ShowGoods(const GoodsLook& look, int total, int bonus);
};

class CashShopItem : public MoneyShopItem {
public:
    void SetCashShopItem(const CashShopInfo& info);
    void BuyCash();

private:
    CashShopInfo _cashShopInfo;
};

class GoldShopItem : public MoneyShopItem {
public:
    void SetGoldShopItem(const GoldShopInfo& info);
    void SetBuyButton();
    /// With too few gems nothing happens; the grey button is the only sign.
    void BuyCash();

private:
    bool IsAffordable() const;

    GoldShopInfo _goldShopInfo;
};

class CashShopManager : public ShopPage<CashShopManager> {
public:
    void InitCashShop();
    void RemoveCashShop() { list->Clear(); }

private:
    void BuildList() override { InitCashShop(); }
    void RemoveList() override { RemoveCashShop(); }
};

class GoldShopManager : public ShopPage<GoldShopManager> {
public:
    void InitGoldShop();
    void RemoveGoldShop() { list->Clear(); }

private:
    void BuildList() override { InitGoldShop(); }
    void RemoveList() override { RemoveGoldShop(); }
};

}  // namespace velmora
