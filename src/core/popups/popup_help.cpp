/*
 * Fills a help window with two tabs and turns their pages. A click handler passes a step of -1 or
 * 1 to a Turn method, which has MayTurnTo test the target page and play the matching sound; a Show
 * method then stores the page and redraws its contents and arrows. Choosing a tab starts it again
 * at its first page.
 */
#include "core/popups/popup_help.h"

#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace velmora {
namespace {

// ShowBattleHelpPage switches one node for each of these pages, so a higher count needs another
// node there, or the added page comes up blank.
constexpr int kBattleHelpPages = 2;
constexpr int kFirstTipKey = 10001;
// The tabs reach down behind the page.
constexpr float kChosenTabHeight = 119, kOtherTabHeight = 150;

/// Clicks when there is such a page, and refuses when there is none.
bool MayTurnTo(int page, int pageCount) {
    const bool exists = page >= 0 && page < pageCount;
    exists ? PlayClick() : PlayRefusal();
    return exists;
}

// Changes only the sprites and disables nothing, so a press on a greyed arrow is still left to
// MayTurnTo to refuse.
void ShowArrows(Button& previous, Button& next, int page, int pageCount) {
    const auto look = [](bool canTurn) { return canTurn ? "btn_page_arrow_n" : "btn_page_arrow_d"; };
    previous.SetSprite(look(page > 0));
    next.SetSprite(look(page + 1 < pageCount));
}

void ShowTab(Button& tab, bool isChosen) {
    tab.SetHeight(isChosen ? kChosenTabHeight : kOtherTabHeight);
    tab.SetSprite(isChosen ? "tab_on" : "tab_off");
}

}  // namespace

VELMORA_COMPONENT(PopupHelp, tutorialDesc1, tutorialDesc2, battleHelpContentsObj, tipContentsObj, prevButton,
                  nextButton, tipPrevButton, tipNextButton, battleHelpButtonBg, tipButtonBg, tipLabel, tipPageLabel,
                  OnBattleHelpButtonClick, OnTipButtonClick, OnBattleHelpPrevButtonClick, OnBattleHelpNextButtonClick,
                  OnTipPrevButtonClick, OnTipNextButtonClick, OnCloseButtonClick);

void PopupHelp::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    SetActive(true);
    ShowBattleHelpContents(false);
}

void PopupHelp::ShowBattleHelpContents(bool isButtonSound) {
    if (isButtonSound) PlayClick();
    SelectTab(true);
    ShowBattleHelpPage(0);
}

void PopupHelp::ShowTipContents() {
    PlayClick();
    SelectTab(false);
    ShowTip(0);
}

void PopupHelp::SelectTab(bool isBattleHelp) {
    ShowTab(*battleHelpButtonBg, isBattleHelp);
    ShowTab(*tipButtonBg, !isBattleHelp);
    battleHelpContentsObj->SetActive(isBattleHelp);
    tipContentsObj->SetActive(!isBattleHelp);
}

void PopupHelp::TurnBattleHelp(int by) {
    // MayTurnTo plays a sound as it tests, so it is asked once for each press.
    if (MayTurnTo(_battleHelpStep + by, kBattleHelpPages)) ShowBattleHelpPage(_battleHelpStep + by);
}

void PopupHelp::TurnTip(int by) {
    if (MayTurnTo(_tipHelpStep + by, kTipCount)) ShowTip(_tipHelpStep + by);
}

void PopupHelp::ShowBattleHelpPage(int page) {
    _battleHelpStep = page;
    tutorialDesc1->SetActive(page == 0);
    tutorialDesc2->SetActive(page == 1);
    ShowArrows(*prevButton, *nextButton, page, kBattleHelpPages);
}

void PopupHelp::ShowTip(int tip) {
    _tipHelpStep = tip;
    // Tips count from 0, but the keys and the page label do not: tip 22, the last, reads Tip/10023
    // and shows 23 / 23.
    tipLabel->SetText(Tr("Tip/" + std::to_string(kFirstTipKey + tip)));
    tipPageLabel->SetText(Format("{0} / {1}", tip + 1, kTipCount));
    ShowArrows(*tipPrevButton, *tipNextButton, tip, kTipCount);
}

}  // namespace velmora
