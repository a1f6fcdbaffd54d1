/*
 * Shows one chest with its contents and price, and opens it when pressed. BuyChest leaves the
 * draws and the payment to OpenChest, hands the heroes to ChestShopManager for the reveal,
 * refreshes whatever depends on the player's money and then shows the reveal. The reveal can offer
 * the same chest again, which leads back into BuyChest.
 */
#include "shop/chest_shop_item.h"

#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "heroes/char_ticket.h"
#include "heroes/get_chest_chars.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "shop/chest_opening.h"
#include "shop/chest_shop_manager.h"
#include "shop/my_analytics.h"
#include "shop/popup_chest_box_desc.h"
#include "shop/shop_card.h"
#include "shop/shop_goods.h"
#include "shop/shop_window.h"
#include "tables/rows/daily_info.h"

namespace velmora {

VELMORA_COMPONENT(ChestShopItem, card, chestSprite, nameLabel, goldValueLabel, charTickets, purchaseButton,
                  purchaseSprite, purchaseLabel, BuyChest, OnShowChestBoxInfo);

void ChestShopItem::SetChestShopItem(const velmora::ChestShopInfo& info) {
    ChestShopInfo = info;
    nameLabel->SetText(Tr("ShopName/" + info.ChestShopId));
    // An id that belongs to no hero chest keeps the present picture and tier.
    if (const ChestKind* kind = FindChestKind(info.ChestShopId)) {
        chestSprite->SetSprite(kind->picture);
        card->SetTier(kind->cardTier);
    }
    ShowPurchaseValue();
    goldValueLabel->SetText(Format("{0} ~ {1}", ScaledGold(info.MinRewardGold), ScaledGold(info.MaxRewardGold)));
    ShowChestContents(info, charTickets, &CharTicket::SetCharTicket);
}

void ChestShopItem::ShowPurchaseValue() {
    const int held = HeldChests(ChestShopInfo);
    // A held chest counts as affordable whatever the balance is, and its count takes the place of
    // the price.
    IsEnoughMoney = held > 0 || CheckNeedMoney();
    if (held > 0) {
        ShowPrice(Format("x{0}", held));
        // A positive count proves that the id is known, so the lookup needs no null check.
        ShowIcon(FindChestKind(ChestShopInfo.ChestShopId)->smallPicture);
    } else {
        ShowPriceIn(ChestShopInfo.PurchaseType, ChestShopInfo.Use);
    }
    ShowAvailable(IsEnoughMoney, "btn_05_n");
}

bool ChestShopItem::CheckNeedMoney() const {
    return GameData::instance->CheckMoney(ChestShopInfo.PurchaseType, ChestShopInfo.Use);
}

void ChestShopItem::BuyChest() {
    const velmora::ChestShopInfo& chest = ChestShopInfo;
    const std::optional<ChestOpening> opening = OpenChest(chest);
    // OpenChest has changed nothing when it returns empty, so the popup is all that is left to do.
    if (!opening) return CommonData::ShowPopupNotEnoughMoney(chest.PurchaseType);
    // The reveal steps through this list, so it is replaced before the reveal is shown.
    ChestShopManager::instance->NewCharList = opening->heroes;
    ChestShopManager::instance->TotalGetCharCnt = opening->totalCopies;

    ShopManager_Chest::instance->CheckFree();
    // The opening may have used up a held chest or the money that other rows need, so their prices
    // and buttons are worked out again.
    for (const Ref<ChestShopItem>& row : RowsBeside(*this)) row->ShowPurchaseValue();
    MoneyManager::instance->UpdateMoney();
    MyAnalytics::Instance()->SpendVirtualCurrency(chest.ChestShopId, ItemType::Cash, chest.Use);
    // This copies the row's label, icon and IsEnoughMoney, so it has to follow the
    // ShowPurchaseValue calls above. Earlier, the reveal would offer the state from before this
    // opening.
    OfferAgainInReveal();
    CommonData::CheckClearDailyMission(MissionType::ChestOpen);
    // Gems are announced as spent only if they were the price and no held chest was used instead.
    if (chest.PurchaseType == PurchaseType::Cash && !opening->usedHeldChest) {
        SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashUse, std::to_string(chest.Use));
    }
    PlayReward();
    CommonData::AutoSave();

    PopupManager::instance->ShowGetChestChars(*this, [self = Ref(this)](bool isRePurchase) {
        // The reveal answers later, when the row may be gone, so self is tested first. Another
        // purchase runs through all the checks again.
        if (isRePurchase && self) self->BuyChest();
    });
    ShowGetGold(opening->gold);
}

void ChestShopItem::OnShowChestBoxInfo() {
    const ChestKind* kind = FindChestKind(ChestShopInfo.ChestShopId);
    ShowChestInformation(kind ? kind->type : ChestBoxInfoType::None);
}

void ChestShopItem::OfferAgainInReveal() const {
    GetChestChars& reveal = *GetChestChars::instance;
    reveal.IsEnoughMoney = IsEnoughMoney;
    reveal.rePurchaseLabel->SetText(purchaseLabel->Text());
    reveal.rePurchaseSprite->SetSprite(purchaseSprite->SpriteName());
    reveal.rePurchaseButton->SetSprite(IsEnoughMoney ? "btn_06_n" : "btn_04_d");
    for (const Ref<Label>& label : {reveal.rePurchaseLabel, reveal.rePurchaseButtonLabel}) {
        CommonData::ChangeLabel(label, LabelSize::Small, IsEnoughMoney ? LabelType::Normal : LabelType::Disable, true);
    }
}

void ChestShopItem::ShowGetGold(int gold) {
    GetChestChars::instance->SetGetChestGold(gold);
}

}  // namespace velmora
