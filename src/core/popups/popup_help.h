// The help: a tab of two pages on how to fight, and a tab of tips.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class Button;
class Label;

class PopupHelp : public Popup<PopupHelp> {
public:
    // Each tip needs a text under its own consecutive key, since ShowTip derives the key from the
    // index; raising the count calls for Tip/10024 and on.
    static constexpr int kTipCount = 23;

    void Init(CloseCallback callback);
    // Goes back to the first battle help page without a click sound, and unlike Init neither
    // begins the popup nor takes a callback.
    void ShowPopupHelp() { ShowBattleHelpContents(false); }
    void OnCloseButtonClick() { EndPopup(); }

private:
    void OnBattleHelpButtonClick() { ShowBattleHelpContents(true); }
    void OnTipButtonClick() { ShowTipContents(); }
    void OnBattleHelpPrevButtonClick() { TurnBattleHelp(-1); }
    void OnBattleHelpNextButtonClick() { TurnBattleHelp(1); }
    void OnTipPrevButtonClick() { TurnTip(-1); }
    void OnTipNextButtonClick() { TurnTip(1); }

    void ShowBattleHelpContents(bool isButtonSound);
    void ShowTipContents();
    void SelectTab(bool isBattleHelp);
    void TurnBattleHelp(int by);
    void TurnTip(int by);
    void ShowBattleHelpPage(int page);
    void ShowTip(int tip);

    Ref<Node> tutorialDesc1, tutorialDesc2, battleHelpContentsObj, tipContentsObj;
    Ref<Button> prevButton, nextButton, tipPrevButton, tipNextButton, battleHelpButtonBg, tipButtonBg;
    Ref<Label> tipLabel, tipPageLabel;
    // Both steps count from 0 and are reset when their tab is chosen, so a tab does not remember
    // its page.
    int _battleHelpStep = 0;
    int _tipHelpStep = 0;
};

}  // namespace velmora
