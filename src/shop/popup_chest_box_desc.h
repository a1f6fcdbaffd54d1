// What each chest holds, and how many heroes there are to find. Its gold is the table's, without the gold scale.
#pragma once

#include <vector>

#include "core/popups/popup.h"
#include "shop/chest_kind.h"
#include "tables/rows/shop_info.h"

namespace velmora {

class CharTicket;
class Image;
class Label;
class PooledList;
class ShopCard;

/// Opens the popup at that chest, with a click.
void ShowChestInformation(ChestBoxInfoType type);
/// Fills a ticket for each of the chest's contents but the last, and lays the tickets out in their grid.
void ShowChestContents(const ChestShopInfo& chest, const std::vector<Ref<CharTicket>>& tickets,
                       void (CharTicket::*fill)(const RewardListItem&));

class ChestBoxDescItem : public Component {
public:
    void SetChestBoxDescItem(const ChestShopInfo& info);

private:
    Ref<ShopCard> card;
    Ref<Image> chestBoxSprite;
    Ref<Label> nameLabel, goldLabel;
    std::vector<Ref<CharTicket>> charTickets;
};

class PopupChestBoxDesc : public Popup<PopupChestBoxDesc> {
public:
    void Init(CloseCallback callback, ChestBoxInfoType type);
    void OnCloseButtonClick() { DestroyMe(); }
    void DestroyMe();
    void RemovePopupChestBoxDesc();

private:
    Ref<PooledList> list;
    Ref<Label> normalChestLabel, rareChestLabel, epicChestLabel, LegendChestLabel;
};

}  // namespace velmora
