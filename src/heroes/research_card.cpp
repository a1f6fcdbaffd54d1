/*
 * Draws a research's level, price and button, and sends a press on the button to the paid or the
 * video purchase. The card keeps only the table row and looks the level up in the player's data
 * each time, so it is never behind after a purchase. A press on the free research opens a popup
 * that calls back into the card; otherwise the card goes straight to the laboratory manager, which
 * stores the level and then calls the card to redraw.
 */
#include "heroes/research_card.h"

#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "heroes/laboratory_manager.h"
#include "heroes/neighbour_screens.h"
#include "platform/services.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "puzzle/widget_effects.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {
namespace {

bool IsOnline() {
    return platform::Current().device.IsNetworkReachable();
}

}  // namespace

std::string_view CurrencySpriteName(PurchaseType type, bool isEnabled) {
    if (type == PurchaseType::Cash) return isEnabled ? "ico_gem_n" : "ico_gem_d";
    return isEnabled ? "ico_gold_n" : "ico_gold_d";
}

LabUserBuffInfo ResearchCard::Research() const {
    const LabUserBuffInfo* owned = GameData::instance->FindLabBuff(_row.BuffCat, _row.BuffId);
    // A copy either way, so changing it does not touch the player's record.
    return owned ? *owned : LabUserBuffInfo{_row, 0};
}

bool ResearchCard::IsFree() const {
    return GameData::instance->userInfo.FreeLabBuffId == _row.BuffId;
}

void ResearchCard::ShowResearch(const LabBuffInfo& row) {
    // Stored first, because the level, the price and the free state below are all looked up by
    // this row.
    _row = row;
    GetNode().name = row.BuffId;
    nameLabel->SetText(Tr("LabBuffName/" + row.BuffId, row.LabBuffDetailsInfoList.at(0).IncBuffValue));
    levelLabel->SetText(Format("Lv.{0}", Research().BuffLv));
    ShowPrice();
    ShowMaxState();
}

void ResearchCard::ShowNewLevel() {
    // A bought level is written with a space, unlike the list's.
    levelLabel->SetText(Format("Lv. {0}", Research().BuffLv));
    ShowPrice();
    ShowMaxState();
    UpdateLevelUpValue();
    ReplayEffect(*levelUpEffObj);
}

void ResearchCard::ShowPrice() {
    // The free look needs a connection, since a video cannot be loaded without one; offline the
    // card shows its normal price.
    const bool looksFree = IsFree() && IsOnline();
    moneySprite->SetSprite(looksFree ? "ico_youtube_n" : CurrencySpriteName(_row.PurchaseType));
    moneyLabel->SetText(looksFree ? Tr("UILabBuff/LABBUFF_BTN_Free")
                                  : ToText(LaboratoryManager::NeedMoney(Research())));
}

void ResearchCard::ShowMaxState() {
    // The button and the max mark take turns. With MaxUpgrade 5, level 4 shows the button and
    // level 5 the mark; a row with MaxUpgrade 0 shows the mark from the start.
    upgradeButton->SetActive(!IsAtMax());
    maxObj->SetActive(IsAtMax());
}

void ResearchCard::SetUpgradeButton() {
    const int price = LaboratoryManager::NeedMoney(Research());
    const bool looksFree = IsFree() && IsOnline();
    ShowButtonLook(looksFree || GameData::instance->CheckMoney(_row.PurchaseType, price));
    // Setting the look has just put the currency's icon back, so the video icon and the free text
    // have to be written again after it.
    if (looksFree) ShowPrice();
}

void ResearchCard::ShowButtonLook(bool isEnabled) {
    const LabelType style = isEnabled ? LabelType::Normal : LabelType::Disable;
    moneySprite->SetSprite(CurrencySpriteName(_row.PurchaseType, isEnabled));
    // The greyed sprite is a virtual choice, so a derived card can have its own without repeating
    // the rest.
    upgradeButton->SetSprite(isEnabled ? "btn_05_n" : DisabledButtonSprite());
    CommonData::ChangeLabel(moneyLabel, LabelSize::Normal, style, true);
    CommonData::ChangeLabel(upgradeButtonLabel, LabelSize::Small, style, true);
}

void ResearchCard::OnLabBuffLevelUpButtonClick() {
    // The popup gets the node and finds the card on it.
    IsFree() ? PopupManager::instance->ShowPopupAdLabBuffLevelUpObj(NodeRef()) : LabBuffLevelUp();
}

void ResearchCard::LabBuffLevelUp() {
    // The manager does not check for the top level, so this has to stop the purchase.
    if (IsAtMax()) return;
    IsFree() ? LabBuffLevelUpFree() : LaboratoryManager::instance->LabBuffLevelUp(*this, false);
}

void ResearchCard::LabBuffLevelUpFree() {
    // The pool may have given the card to another research while the video ran.
    WatchVideoFor([self = Ref(this), buffId = _row.BuffId] {
        if (self && self->_row.BuffId == buffId) LaboratoryManager::instance->LabBuffLevelUp(*self, true);
    });
}

void ResearchCard::CheckFree() {
    if (!IsOnline()) return;
    GD_UserInfo& profile = GameData::instance->userInfo;
    const bool isDue = profile.LabUpgradeFreeCount >= CommonTable::instance->AdUpgradeFreeCount;
    // An offer of a research that the tables no longer have stands for none.
    const bool isOfferStanding =
        profile.FreeLabBuffId != MyStrings::None && LabBuffTable::instance->FindLabBuff(profile.FreeLabBuffId);
    if (isDue && !isOfferStanding) {
        if (Research().BuffLv > 0) profile.FreeLabBuffId = _row.BuffId;
        ShowPrice();
    } else if (IsFree()) {
        ClearFree();
    }
}

void ResearchCard::ClearFree() {
    // Both fields are reset together: leaving the count would make the next offer due at once.
    GD_UserInfo& profile = GameData::instance->userInfo;
    profile.FreeLabBuffId = MyStrings::None;
    profile.LabUpgradeFreeCount = 0;
    ShowPrice();
}

}  // namespace velmora
