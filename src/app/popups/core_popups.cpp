/*
 * Hands each popup's node and the caller's callback to Open, and what that returns to the popup's
 * own Init.
 */
#include "core/popups/popup_credit.h"
#include "core/popups/popup_help.h"
#include "core/popups/popup_manager.h"

namespace velmora {

void PopupManager::ShowPopupCredit(CloseCallback callback) {
    popupCreditObj->Get<PopupCredit>()->Init(Open(popupCreditObj, std::move(callback)));
}

void PopupManager::ShowPopupHelp(CloseCallback callback) {
    popupHelp->Get<PopupHelp>()->Init(Open(popupHelp, std::move(callback)));
}

}  // namespace velmora
