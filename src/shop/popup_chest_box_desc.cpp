/*
 * Lists the chests of the chest table, each with its name, picture, gold range and tickets for its
 * contents, and scrolls to the one that was asked for. ShowChestInformation passes the wanted type
 * to the popup manager; Init empties the pooled list and fills a row for each table entry, noting
 * on the way how far down the wanted one lies. ShowChestContents takes the method that fills a
 * ticket as a parameter, so the caller decides how a ticket looks.
 */
#include "shop/popup_chest_box_desc.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "heroes/char_ticket.h"
#include "heroes/pooled_list.h"
#include "shop/shop_card.h"
#include "shop/shop_goods.h"
#include "tables/char_table.h"
#include "tables/chest_shop_table.h"

namespace velmora {

VELMORA_COMPONENT(ChestBoxDescItem, card, chestBoxSprite, nameLabel, goldLabel, charTickets);
VELMORA_COMPONENT(PopupChestBoxDesc, list, normalChestLabel, rareChestLabel, epicChestLabel, LegendChestLabel,
                  OnCloseButtonClick);

void ShowChestInformation(ChestBoxInfoType type) {
    PlayClick();
    PopupManager::instance->ShowpopupChestBoxDescObj({}, type);
}

void ShowChestContents(const ChestShopInfo& chest, const std::vector<Ref<CharTicket>>& tickets,
                       void (CharTicket::*fill)(const RewardListItem&)) {
    // Goes through the tickets rather than the rewards, so that spare ones are hidden: with 5
    // tickets and 3 rewards the last two go. Rewards beyond the last ticket are not shown.
    for (size_t index = 0; index < tickets.size(); ++index) {
        const bool isShown = index < chest.RewardList.size() && chest.RewardList[index].RewardType != RewardType::None;
        tickets[index]->SetActive(isShown);
        if (isShown) (*tickets[index].*fill)(chest.RewardList[index]);
    }
    // The grid is found through the first ticket, so there must be at least one: at(0) throws on
    // an empty vector.
    tickets.at(0)->GetNode().GetInParents<Grid>()->Reposition();
}

void ChestBoxDescItem::SetChestBoxDescItem(const ChestShopInfo& info) {
    const ChestKind* kind = FindChestKind(info.ChestShopId);
    // A chest without a kind gets an empty name, and its picture and card tier are left untouched.
    nameLabel->SetText(kind ? Tr(kind->nameKey) : "");
    if (kind) {
        chestBoxSprite->SetSprite(kind->picture);
        card->SetTier(kind->cardTier);
    }
    // As the opening draws it, at the player's gold scale.
    goldLabel->SetText(Format("{0}~{1}", ScaledGold(info.MinRewardGold), ScaledGold(info.MaxRewardGold)));
    ShowChestContents(info, charTickets, &CharTicket::SetCharTicketFromInfo);
}

void PopupChestBoxDesc::Init(CloseCallback callback, ChestBoxInfoType type) {
    BeginPopup(std::move(callback));
    RemovePopupChestBoxDesc();
    float offset = 0;
    for (const ChestShopInfo& chest : ChestShopTable::instance->chestShopList) {
        const ChestKind* kind = FindChestKind(chest.ChestShopId);
        // Measured before the row is added, so the children counted are the ones above it: with
        // cells 200 high and two rows present, the offset is 400. If no kind matches it stays 0,
        // the top.
        if (kind && kind->type == type) offset = list->grid->cell.y * list->grid->GetNode().ChildCount();
        list->Add<ChestBoxDescItem>("ChestBoxDescItem")->SetChestBoxDescItem(chest);
    }
    list->grid->Reposition();
    list->GetNode().Get<ScrollView>()->ScrollTo(offset);

    const CharTable& heroes = *CharTable::instance;
    normalChestLabel->SetText(Tr("UIShop/SHOP_CHEST_INFO_LBL_NormalGet", heroes.GetCharCountFromGrade(1)));
    rareChestLabel->SetText(Tr("UIShop/SHOP_CHEST_INFO_LBL_RareGet", heroes.GetCharCountFromGrade(4)));
    epicChestLabel->SetText(Tr("UIShop/SHOP_CHEST_INFO_LBL_EpicGet", heroes.GetCharCountFromGrade(5)));
    LegendChestLabel->SetText(Tr("UIShop/SHOP_CHEST_INFO_LBL_LegendGet", heroes.GetCharCountFromGrade(6)));
}

void PopupChestBoxDesc::DestroyMe() {
    RemovePopupChestBoxDesc();
    EndPopup();
}

void PopupChestBoxDesc::RemovePopupChestBoxDesc() {
    list->Clear();
}

}  // namespace velmora
