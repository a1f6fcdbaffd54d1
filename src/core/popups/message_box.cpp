/*
 * Shows a modal box, stores the opener's callback and answers it once when a button closes the
 * box. Each `Init` sets its captions around the shared `Show`, and each click ends in `DestroyMe`,
 * which hides the panel before it calls back. The quit box also moves under a UI camera when
 * asked, and in the main scene returns to its old parent on closing.
 */
#include "core/popups/message_box.h"

#include "core/popups/popup_manager.h"
#include "core/popups/popup_manager_for_title.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

namespace velmora {

VELMORA_COMPONENT(PopupMsgBox, uiPanel, titleLabel, descLabel, oneButtonOk, twoButtonOk, twoButtonCancel,
                  OnOkButtonClick, OnCancelButtonClick, OnCloseButtonClick);
VELMORA_COMPONENT(PopupNetworkMsgBox, uiPanel, titleLabel, descLabel, oneButtonOk, twoButtonOk, twoButtonCancel,
                  OnOkButtonClick, OnCancelButtonClick, OnCloseButtonClick);
VELMORA_COMPONENT(PopupMsgBoxRedButton, uiPanel, titleLabel, descLabel, redButton, OnRedButtonClick,
                  OnCancelButtonClick, OnCloseButtonClick, OnTarvonelMoreGameButtonClick);

void MessageBox::Show(const std::string& title, const std::string& desc1, const std::string& desc2,
                      CloseCallback callback) {
    PlayClick();
    uiPanel->SetActive(true);
    _callbackFunc = std::move(callback);
    titleLabel->SetText(title);
    descLabel->SetText(desc2.empty() ? desc1 : desc1 + "\n" + desc2);
}

// Hidden first, since the answer may show the next message.
void MessageBox::DestroyMe(bool isOk) {
    uiPanel->SetActive(false);
    // The callback is taken out before it runs. A callback that shows the box again can thus store
    // a new one without losing it, and a second click finds nothing to call.
    if (const CloseCallback callback = std::exchange(_callbackFunc, nullptr)) callback(isOk);
}

void PopupMsgBox::Init(const std::string& title, const std::string& desc1, const std::string& desc2,
                       PopupMsgBoxType type, CloseCallback callback, const std::string& yesString,
                       const std::string& noString) {
    const std::string yes = yesString.empty() ? Tr("UICommon/BTN_Ok") : yesString;
    // Both OK buttons get the caption, since the type decides only further down which of them
    // shows.
    oneButtonOk->Caption()->SetText(yes);
    twoButtonOk->Caption()->SetText(yes);
    twoButtonCancel->Caption()->SetText(noString.empty() ? Tr("UICommon/BTN_Cancel") : noString);
    Show(title, desc1, desc2, std::move(callback));
    PopIn(NodeRef());

    _type = type;
    const bool isNotice = type == PopupMsgBoxType::oneButton;
    if (!isNotice && type != PopupMsgBoxType::twoButton) return;
    oneButtonOk->SetActive(isNotice);
    twoButtonOk->SetActive(!isNotice);
    twoButtonCancel->SetActive(!isNotice);
}

void PopupMsgBoxRedButton::Init(const std::string& title, const std::string& desc1, const std::string& desc2,
                                bool isEscapeClose, const std::string& redButtonTitle, CloseCallback callback) {
    constexpr int kDepth = 260;
    Show(title, desc1, desc2, std::move(callback));
    redButton->Caption()->SetText(redButtonTitle);
    GetNode().Get<Panel>()->depth = kDepth;
    // Empty in the title scene, where the box skips the pop-in and uses the title's camera
    // instead.
    const auto mainHub = PopupManager::instance;
    if (mainHub) PopIn(NodeRef());
    if (!isEscapeClose) return;
    originParent = GetNode().Parent();
    GetNode().SetParent(mainHub ? mainHub->uiCameraTr : PopupManagerForTitle::instance->uiCameraTr);
    // Clears the offset and rotation so that the box sits exactly at its new parent.
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalPosition(Vec3(0));
}

// The game is always in landscape, so in the main scene the box always goes back.
void PopupMsgBoxRedButton::DestroyMe(bool isOk) {
    // Done before the answer, whose callback may open the box again. Emptying `originParent` makes
    // the next close leave the parent alone unless `Init` has moved the box again.
    if (PopupManager::instance && originParent) GetNode().SetParent(std::exchange(originParent, nullptr));
    MessageBox::DestroyMe(isOk);
}

}  // namespace velmora
