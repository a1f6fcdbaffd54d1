/*
 * Shows and hides the loading blocker, hands the back key to OnBackKey, and raises the message
 * boxes. The box openers wrap OpenBox, which finds a box by its scene tag, closes any message it
 * still shows, stacks it through the hub if there is one, and has the opener's lambda call Init.
 * The lambda must pass on the callback it is given, not the caller's own, because that one also
 * takes the stack entry off again.
 */
#include "core/popups/popup_manager.h"

#include "core/popups/message_box.h"
#include "core/texts.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace velmora {
namespace {

std::string TitleText(MsgBoxTitleType type) {
    switch (type) {
        case MsgBoxTitleType::Notice: return Tr("UICommon/MS_TITLE_Normal");
        case MsgBoxTitleType::Alert: return Tr("UICommon/MS_TITLE_Alert");
        case MsgBoxTitleType::Error: return Tr("UICommon/MS_TITLE_Error");
    }
    // Only a value without a case above gets here, and its box has an empty title.
    return {};
}

}  // namespace

VELMORA_COMPONENT(PopupManager, uiCameraTr, popupLoading, charSettingManagerObj, charInfoManagerObj, popupNewCharObj,
                  laboratoryManagerObj, getChestCharsObj, popupAdLabBuffLevelUpObj, popupCampLevelUpDescObj,
                  popupCharGetInfoObj, settingManagerObj, dailyRewardManagerObj, missionManagerObj, stageInfoManager,
                  stageCharInfoManager, popupStarInfoObj, popupLanguage, popupCreditObj, popupHelp, popupPvPChannelObj,
                  popupPvPLoadMachingObj, popupPvPRewardObj, popupPvPMachObj, popupPvPDetailObj, popupCouponObj,
                  popupAdCash, popupInquire, popupGDPR_TarvonelObj, shopManager_MoneyObj, shopManager_PackageObj,
                  shopManager_ChestObj, popupCestBoxDescObj, shopManagerObj, tarvonelMoreGamesObj,
                  tarvonelCrossPromotionObj, myWebView);

void PopupManager::ShowLoading() {
    if (popupLoading) popupLoading->SetActive(true);
}

// Calls are not counted: after two ShowLoading calls, one HideLoading takes the blocker away.
void PopupManager::HideLoading() {
    if (popupLoading) popupLoading->SetActive(false);
}

void PopupManager::OnUpdate() {
    if (!Input::KeyDown(Key::Escape)) return;
    // Stays in scope until OnBackKey returns, so that PushPopupStack sees a popup opened by the
    // key as the player's own doing and lets it take touches at once.
    const Input::Answering answering;
    OnBackKey();
}

template <class Box, class Show>
void PopupManager::OpenBox(std::string_view tag, CloseCallback callback, Show show) {
    const Ref<Node> tagged = Node::FindWithTag(tag);
    // Without a tagged node nothing shows and the callback is not called.
    if (!tagged) return;
    const Ref<Box> box = tagged->GetInChildren<Box>();
    // A box shows one message at a time, and an answer may raise another.
    while (box->IsShowing()) box->OnCloseButtonClick();
    // Scale and position are set before Open, since stacking measures the node: RestBounds reads
    // its position and inverts its transform, which a scale of 0 would not allow. The old message
    // has to be closed before Open too, because its callback removes the entry of this same node
    // and would take the new one with it.
    tagged->SetLocalScale(1);
    tagged->SetLocalPosition(Vec3(0));
    show(*box, instance ? instance->Open(tagged, std::move(callback)) : std::move(callback));
}

void PopupManager::ShowPopupMsgBox(MsgBoxTitleType titleType, const std::string& desc1, const std::string& desc2,
                                   PopupMsgBoxType type, CloseCallback callback, const std::string& yesString,
                                   const std::string& noString) {
    // Capturing by reference works because OpenBox calls the lambda before it returns.
    OpenBox<PopupMsgBox>("MsgBox", std::move(callback), [&](PopupMsgBox& box, CloseCallback answer) {
        box.Init(TitleText(titleType), desc1, desc2, type, std::move(answer), yesString, noString);
    });
}

void PopupManager::ShowPopupMsgBox(const std::string& title, const std::string& desc1, const std::string& desc2,
                                   PopupMsgBoxType type, CloseCallback callback) {
    OpenBox<PopupMsgBox>("MsgBox", std::move(callback), [&](PopupMsgBox& box, CloseCallback answer) {
        box.Init(title, desc1, desc2, type, std::move(answer));
    });
}

void PopupManager::ShowPopupErrMsgBox(const std::string& title, const std::string& desc1, const std::string& desc2,
                                      PopupMsgBoxType type, CloseCallback callback) {
    OpenBox<PopupMsgBox>("ErrMsgBox", std::move(callback), [&](PopupMsgBox& box, CloseCallback answer) {
        box.Init(title, desc1, desc2, type, std::move(answer));
    });
}

void PopupManager::ShowPopupNetworkMsgBox(const std::string& title, const std::string& desc1, const std::string& desc2,
                                          PopupMsgBoxType type, CloseCallback callback) {
    OpenBox<PopupNetworkMsgBox>("NetworkMsgBox", std::move(callback), [&](PopupMsgBox& box, CloseCallback answer) {
        // An empty desc2 is passed on bare, as the colour tags alone would turn it into a text
        // that is not empty.
        box.Init(title, Format("[70a4bcff]{0}[-]", desc1), desc2.empty() ? "" : Format("[5d7283ff]{0}[-]", desc2), type,
                 std::move(answer));
    });
}

void PopupManager::ShowPopupMsgBoxRedButton(const std::string& title, const std::string& desc1,
                                            const std::string& desc2, bool isEscapeClose,
                                            const std::string& redButtonTitle, CloseCallback callback) {
    OpenBox<PopupMsgBoxRedButton>("MsgBoxRedButton", std::move(callback), [&](auto& box, CloseCallback answer) {
        box.Init(title, desc1, desc2, isEscapeClose, redButtonTitle, std::move(answer));
    });
}

void PopupManager::ShowPopupInternetUnconnection() {
    ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UICommon/MS_DESC_INTERNET_NEED"));
}

}  // namespace velmora
