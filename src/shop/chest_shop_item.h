// One chest of the chest shop. A chest that the player holds opens for free; any other is bought.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shop/buy_button.h"
#include "tables/rows/shop_info.h"

namespace velmora {

class CharTicket;
class ShopCard;

class ChestShopItem : public Component, public BuyButton {
public:
    velmora::ChestShopInfo ChestShopInfo;
    /// Whether this chest can be opened right now.
    bool IsEnoughMoney = false;

    void SetChestShopItem(const velmora::ChestShopInfo& info);
    /// The chests held, or else the price.
    void ShowPurchaseValue();
    bool CheckNeedMoney() const;
    void BuyChest();
    void OnShowChestBoxInfo();
    /// Nothing calls it.
    void ShowGetChestChars();

private:
    void OfferAgainInReveal() const;
    void ShowGetGold(int gold);

    Ref<ShopCard> card;
    Ref<Image> chestSprite;
    Ref<Label> nameLabel, goldValueLabel;
    std::vector<Ref<CharTicket>> charTickets;
};

}  // namespace velmora
