// One offer of the daily shop: a hero, gems or gold, for nothing, for a video or for a price.
#pragma once

#include "engine/scene/component.h"
#include "shop/buy_button.h"
#include "tables/rows/shop_info.h"

namespace velmora {

class CharMiniItem;
class PooledList;
class PumpingEffect;
class ShopCard;

/// Adds a row for each offer of the player's present set.
void AddDailyOffers(PooledList& list);

class DailyShopItem : public Component, public BuyButton {
public:
    /// The last offer of a set is its best, and is highlighted.
    void SetDailyShopItem(const DailyShopInfo& info, bool isLast);
    void SetBuyButton();
    void BuyDailyShopItem();
    void OnShowCharInfo();

private:
    void ShowGoods();
    void ShowCost();
    void GetDailyShopItemValue(const DailyShopInfo& offer);

    Ref<ShopCard> card;
    Ref<Label> nameLabel, countLabel, buyCountLabel;
    Ref<CharMiniItem> charMiniItem;
    Ref<Image> moneySprite;
    Ref<PumpingEffect> pulse;
    Ref<Node> freeTickerObj, effObj;
    DailyShopInfo _info;
};

}  // namespace velmora
