/*
 * Collects consent and reports it through the close callback, true or false. The terms popup ends
 * itself once both ticks are on. The data protection popup serves three situations, told apart by
 * _gdprSceneType, which Init must set before any button is used; its type decides which text shows
 * and what each button does.
 */
#include "online/consent_popups.h"

#include "core/popups/popup_manager.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "online/my_auth_manager.h"
#include "online/my_server_db.h"
#include "platform/services.h"
#include "player/pp_manager.h"

namespace velmora {

VELMORA_COMPONENT(PopupEULA_Tarvonel, AgreeServiceEULASprite, AgreePrivacyEULASprite, OnAgreeServiceEULAButtonClick,
                  OnAgreePrivacyEULAButtonClick, AllAgreeEULA, OnCloseButtonClick);
VELMORA_COMPONENT(PopupGDPR_Tarvonel, closeButton, titleSceneInitTypeTr, mainSceneInitTypeTr, mainSceneDisagreeTypeTr,
                  OnAgreeButtonClick, OnDisagreeButtonClick, OnLeanMoreButtonClick, OnCloseButtonClick);

void PopupEULA_Tarvonel::ToggleTick(Node& tick) {
    tick.SetActive(!tick.ActiveSelf());
    AllAgreeEULA();
}

void PopupEULA_Tarvonel::AllAgreeEULA() {
    if (AgreeServiceEULASprite->ActiveSelf() && AgreePrivacyEULASprite->ActiveSelf()) EndPopup(true);
}

// PopupManager may not exist yet, and the popup then appears without the PopIn. The
// MainSceneDisagree type has no close button, so it has to be answered by agreeing or disagreeing.
void PopupGDPR_Tarvonel::Init(GDPRPopupType type, CloseCallback callback) {
    callbackFunc = std::move(callback);
    if (PopupManager::instance) PopIn(NodeRef());
    _gdprSceneType = type;
    titleSceneInitTypeTr->SetActive(type == GDPRPopupType::TitleSceneInit);
    mainSceneInitTypeTr->SetActive(type == GDPRPopupType::MainSceneInit);
    mainSceneDisagreeTypeTr->SetActive(type == GDPRPopupType::MainSceneDisagree);
    closeButton->SetActive(type != GDPRPopupType::MainSceneDisagree);
}

void PopupGDPR_Tarvonel::OnAgreeButtonClick() {
    // Agreeing on the MainSceneDisagree popup means keeping the consent, so the stored value is
    // left alone.
    if (_gdprSceneType != GDPRPopupType::MainSceneDisagree) PPManager::SetAgreeGDPR(true);
    EndPopup(true);
}

void PopupGDPR_Tarvonel::OnDisagreeButtonClick() {
    if (_gdprSceneType == GDPRPopupType::MainSceneInit) {
        PopupManager::instance->ShowPopupGDPR_Tarvonel(GDPRPopupType::MainSceneDisagree);
    } else if (_gdprSceneType == GDPRPopupType::MainSceneDisagree) {
        // Not on this popup: nothing may stop a withdrawal halfway, with the data deleted and the consent still on.
        Scheduler::Run(StartMainSceneDisagree());
    }
}

Routine PopupGDPR_Tarvonel::StartMainSceneDisagree() {
    if (!MyAuthManager::Instance()->Id().empty()) {
        PopupManager::instance->ShowLoading();
        co_await MyServerDB::Instance()->StartDeleteUserInfo();
    }
    // Consent goes off only after the wait for the server, and is flushed before the quit is
    // requested. A player without an id skips the server call.
    PPManager::SetAgreeGDPR(false);
    PPManager::Flush();
    PopupManager::instance->HideLoading();
    World::Get().RequestQuit();
}

void PopupGDPR_Tarvonel::OnLeanMoreButtonClick() {
    MyUtils::MoveToUrl(platform::Current().settings.Text("links.studio_host") + "/privacy/");
}

void PopupGDPR_Tarvonel::OnCloseButtonClick() {
    // Only in the title scene does closing count as a refusal; the callback hears false before the
    // quit is requested. Elsewhere it answers true and stores nothing.
    const bool isRefusal = _gdprSceneType == GDPRPopupType::TitleSceneInit;
    EndPopup(!isRefusal);
    if (isRefusal) World::Get().RequestQuit();
}

}  // namespace velmora
