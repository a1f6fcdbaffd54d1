// The two popups that ask for consent: the terms, shown in Korean, and data protection, shown in Europe. The title
// scene stores their answers and quits on a refusal.
#pragma once

#include "core/popups/popup.h"
#include "online/gdpr_popup_type.h"

namespace velmora {

/// Answers true by itself once both boxes are ticked.
class PopupEULA_Tarvonel : public Popup<PopupEULA_Tarvonel> {
public:
    void Init(CloseCallback callback) { callbackFunc = std::move(callback); }
    void OnAgreeServiceEULAButtonClick() { ToggleTick(*AgreeServiceEULASprite); }
    void OnAgreePrivacyEULAButtonClick() { ToggleTick(*AgreePrivacyEULASprite); }
    void AllAgreeEULA();
    void OnCloseButtonClick() { EndPopup(false); }

private:
    void ToggleTick(Node& tick);

    Ref<Node> AgreeServiceEULASprite, AgreePrivacyEULASprite;
};

/// From the settings, consent can be withdrawn: that deletes the player's data on the server and quits.
class PopupGDPR_Tarvonel : public Popup<PopupGDPR_Tarvonel> {
public:
    void Init(GDPRPopupType type, CloseCallback callback);
    void OnAgreeButtonClick();
    void OnDisagreeButtonClick();
    void OnLeanMoreButtonClick();
    void OnCloseButtonClick();

private:
    Routine StartMainSceneDisagree();

    Ref<Node> closeButton, titleSceneInitTypeTr, mainSceneInitTypeTr, mainSceneDisagreeTypeTr;
    GDPRPopupType _gdprSceneType{};
};

}  // namespace velmora
