// The settings: sound, language, the platform account with its cloud copy of the save, and the ways to help, support
// and the publisher's pages.
#pragma once

#include <string>

#include "core/popups/popup.h"

namespace velmora {

class Grid;
class Image;
class Label;

class SettingManager : public Popup<SettingManager> {
public:
    /// As the switches show them. There is none for notifications, and nothing reads that flag.
    bool IsOnBGM = true, IsOnEffSound = true, IsOnPush = true;

    void InitSetting(CloseCallback callback);
    void OnCloseButtonClick() { EndPopup(); }
    void CloseSetting() { EndPopup(); }
    void UpdateBackupDateLabel();

private:
    void OnCreate() override;
    void ShowSwitches();
    void UpdatePlatformSignInButton();
    void SetBGM();
    void SetEffSound();
    void OnPlatformSignInButtonClick();

    // The cloud copy, in setting_cloud.cpp.
    void OnSaveToCloudButtonClick();
    void OnLoadFromCloudButtonClick();
    void ConfirmAndSignIn(const std::string& question, void (SettingManager::*proceed)());
    /// Despite its name, it writes the cloud copy.
    void SaveFromCloud();
    void LoadFormCloud();
    void Restore(const std::string& document);

    void OnYouTubeButtonClick();
    void OnShareButtonClick();
    void OnLanguageButtonClick();
    void OnReviewButtonClick();
    void OnCreditButtonClick();
    void OnGDPRButtonClick();
    void OnHelpButtonClick();
    void OnTarvonelFanPageButtonClick();
    void OnTarvonelSupportButtonClick();
    void OnCouponButtonClick();

    Ref<Label> userIdLabel, versionLabel, languageButtonLabel, platformSignInInfoLabel, backupDateLabel;
    Ref<Image> bgmSprite, effectSoundSprite, bgmToggle, effectSoundToggle;
    Ref<Node> GDPRBtnObj, adminButton, googlePlayIcon, gameCenterIcon;
    Ref<Grid> linkGrid;
};

}  // namespace velmora
