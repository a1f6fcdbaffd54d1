/*
 * Fills the two lists of the money window and carries out their purchases. Each manager hands its
 * table to Build together with the row method that takes one entry. The row stores that entry,
 * draws itself from it and later buys by it. A gem row passes its store id to BuyFromStore, while
 * a gold row settles the deal here, against the balances in GameData.
 */
#include "shop/money_shops.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_actions.h"
#include "lobby/rewards.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "shop/my_analytics.h"
#include "shop/my_iap_manager.h"
#include "shop/shop_card.h"
#include "shop/shop_goods.h"
#include "tables/cash_shop_table.h"
#include "tables/gold_shop_table.h"

namespace velmora {

VELMORA_COMPONENT(CashShopManager, list);
VELMORA_COMPONENT(GoldShopManager, list);
VELMORA_COMPONENT(CashShopItem, card, goodsSprite, nameLabel, bonusLabel, bonusObj, purchaseButton, purchaseSprite,
                  purchaseLabel, BuyCash);
VELMORA_COMPONENT(GoldShopItem, card, goodsSprite, nameLabel, bonusLabel, bonusObj, purchaseButton, purchaseSprite,
                  purchaseLabel, BuyCash);

void CashShopManager::InitCashShop() {
    Build("CashShopItem", CashShopTable::instance->cashShopList, &CashShopItem::SetCashShopItem);
}

void GoldShopManager::InitGoldShop() {
    Build("GoldShopItem", GoldShopTable::instance->goldShopList, &GoldShopItem::SetGoldShopItem);
}

void MoneyShopItem::ShowGoods(const GoodsLook& look, int total, int bonus) {
    card->SetTier(look.cardTier);
    goodsSprite->SetSprite(look.picture);
    nameLabel->SetText(look.name);
    bonusLabel->SetText(BonusText(total, bonus));
    // An entry whose bonus is 0 shows no bonus mark.
    bonusObj->SetActive(bonus >= 1);
}

void CashShopItem::SetCashShopItem(const CashShopInfo& info) {
    _cashShopInfo = info;
    ShowGoods(LookOf(info), info.RewardValue, info.RewardBonus);
    // This is the plain buy text while the store is not ready, and it stays on the row until the
    // row is set again.
    ShowPrice(MyIAPManager::instance->GetLocalizedPriceString(info.GoogleStoreId));
    // The button is lit whatever the player owns; being offline is dealt with on the click.
    ShowAvailable(true, "btn_05_n");
}

void CashShopItem::BuyCash() {
    if (!RefuseWhileOffline()) BuyFromStore(_cashShopInfo.GoogleStoreId);
}

void GoldShopItem::SetGoldShopItem(const GoldShopInfo& info) {
    _goldShopInfo = info;
    ShowGoods(LookOf(info), ScaledGold(info.RewardValue), info.RewardBonus);
    ShowPriceIn(info.PurchaseType, info.Use);
    SetBuyButton();
}

void GoldShopItem::SetBuyButton() {
    ShowAvailable(IsAffordable(), "btn_06_n");
}

void GoldShopItem::BuyCash() {
    if (!IsAffordable()) return;
    const GoldShopInfo& offer = _goldShopInfo;
    // Scaled as in SetGoldShopItem, so that the row shows what it grants.
    const int gold = ScaledGold(offer.RewardValue);
    AnnouncePurchase(offer, {offer.RewardType, gold, {}});
    AddToBalance(GameData::instance->userInfo.Gold, gold);
    GameData::instance->SpendCash(offer.Use);
    MoneyManager::instance->UpdateMoney();
    MyAnalytics::Instance()->SpendVirtualCurrency(offer.GoldShopId, ItemType::Cash, offer.Use);
    // The gems just spent may put other rows out of reach: 500 gems less a price of 300 leaves
    // 200, and a row at 250 turns grey.
    for (const Ref<GoldShopItem>& row : RowsBeside(*this)) row->SetBuyButton();
}

// Having exactly the price is enough.
bool GoldShopItem::IsAffordable() const {
    return GameData::instance->GetTotalCash() >= _goldShopInfo.Use;
}

}  // namespace velmora
