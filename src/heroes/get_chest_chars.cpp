/*
 * Runs the reveal of a chest's heroes. The heroes still to be shown wait in ChestShopManager's
 * NewCharList, whose front is the one on display; NextChar takes it off and shows the one behind
 * it, until the empty list swaps the skip button for the completion controls. InitGetChestChar
 * must run before SetGetChestGold, because it resets the slot index and hides the slots that the
 * reveals then switch on one by one. Each way out ends in DestroyMe, which empties the shared
 * lists for the next chest.
 */
#include "heroes/get_chest_chars.h"

#include <algorithm>

#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "heroes/char_mini_item.h"
#include "heroes/hero_records.h"
#include "player/common_data.h"
#include "puzzle/widget_effects.h"
#include "shop/chest_kind.h"
#include "shop/chest_reward.h"
#include "shop/chest_shop_manager.h"
#include "tables/rows/achieve_info.h"

namespace velmora {
namespace {

/// By ChestBoxInfoType.
constexpr const char* kTitleKeys[] = {"", "UIShop/SHOP_CHEST_LBL_NormalOpen", "UIShop/SHOP_CHEST_LBL_RareOpen",
                                      "UIShop/SHOP_CHEST_LBL_EpicOpen", "UIShop/SHOP_CHEST_LBL_LegendOpen"};

constexpr float kSlotInterval = 224;

// A reference to the manager's own list, so erasing or clearing through it changes what the shop
// sees too.
std::vector<GD_Char>& Unrevealed() {
    return ChestShopManager::instance->NewCharList;
}

}  // namespace

VELMORA_COMPONENT(GetChestChars, nameLabel, countLabel, getGoldLabel, chestRewards, skipBtnObj, getCompleteObj,
                  effPivot, charMiniItem, chestBoxSprite, rePurchaseButton, rePurchaseSprite, rePurchaseLabel,
                  rePurchaseButtonLabel, NextChar, RePurchase, CloseGetChestChar, OnCloseButtonClick);

void GetChestChars::InitGetChestChar(std::string_view chestShopId, CloseCallback callback) {
    BeginPopup(std::move(callback));
    _chestRewardIdx = 0;
    _charItemPostionX = 0;
    // An id without a kind leaves the title and the box picture as they were.
    if (const ChestKind* kind = FindChestKind(chestShopId)) {
        nameLabel->SetTextKey(kTitleKeys[static_cast<int>(kind->type)]);
        chestBoxSprite->SetSprite(Format("{0}_open", kind->picture));
    }
    for (const Ref<ChestReward>& slot : chestRewards) slot->SetActive(false);
    ShowComplete(false);
}

void GetChestChars::SetGetChestGold(int gold) {
    getGoldLabel->SetText(ToText(gold));
    PlayUiSound(UISoundType::sfx_chest_open);
    if (Unrevealed().empty()) return ShowComplete(true);
    // Centres the row of slots on 0: three heroes start at 2 * 224 / -2 = -224 and stand at -224,
    // 0 and 224. The size is unsigned, so the check for an empty list has to come before the
    // subtraction.
    _charItemPostionX = static_cast<float>(Unrevealed().size() - 1) * kSlotInterval / -2;
    SetGetChestChar(Unrevealed().front());
}

void GetChestChars::SetGetChestChar(const GD_Char& drawn) {
    ReplayEffect(*effPivot);
    // A new hero's record leaves out the copy that became the hero. Drawn again in the same chest, it is new no more.
    const bool isNew = std::erase(FirstGetCharObjectIdList, drawn.objectId) > 0;
    // A record with a Count of 2 reads x3 for a new hero and x2 for a known one.
    const int copies = drawn.Count + (isNew ? 1 : 0);
    countLabel->SetText(Format("x{0}", copies));
    charMiniItem->SetCharMiniItem(drawn);

    // The reveal index picks the slot, and at() throws if a chest reveals more heroes than the
    // scene has slots.
    ChestReward& slot = *chestRewards.at(_chestRewardIdx);
    slot.SetActive(true);
    slot.SetChestCharReward(drawn, copies);
    slot.GetNode().SetLocalX(_charItemPostionX);
    // The popup gets a fresh record with no spare copies, not the drawn one.
    if (isNew) PopupManager::instance->ShowPopupNewChar(MakeHero(RowOf(drawn), 0, false));
}

void GetChestChars::NextChar() {
    std::vector<GD_Char>& heroes = Unrevealed();
    if (heroes.empty()) return;
    // The front hero is already on display, so it goes first; what is then at the front is the
    // next to reveal.
    heroes.erase(heroes.begin());
    if (heroes.empty()) {
        PlayClick();
        return ShowComplete(true);
    }
    PlayReward();
    // Index and position move on together, before the reveal that reads both.
    ++_chestRewardIdx;
    _charItemPostionX += kSlotInterval;
    SetGetChestChar(heroes.front());
}

void GetChestChars::ShowComplete(bool isComplete) {
    skipBtnObj->SetActive(!isComplete);
    getCompleteObj->SetActive(isComplete);
}

void GetChestChars::RePurchase() {
    // The popup stays open after the notice, so the player can still close it normally.
    if (!IsEnoughMoney) return SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashNotEnough);
    DestroyMe(true);
}

void GetChestChars::CloseGetChestChar() {
    PlayClick();
    DestroyMe(false);
}

void GetChestChars::DestroyMe(bool isRePurchase) {
    // The achievement is checked once for each opening, on closing, whether or not the chest is
    // bought again.
    CommonData::CheckClearAchieve(AchieveType::CharAccu, ChestShopManager::instance->TotalGetCharCnt);
    // Closing early drops the heroes not yet revealed from this list.
    Unrevealed().clear();
    FirstGetCharObjectIdList.clear();
    EndPopup(isRePurchase);
}

}  // namespace velmora
