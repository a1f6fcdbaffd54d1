/*
 * Runs the settings window: it fills the labels on opening, switches the sound, handles the
 * platform account, and passes the other buttons on to popups and pages. The options kept by
 * PPManager are the truth, and the sprites are redrawn from them after each change. The handlers
 * of the two cloud buttons are in setting_cloud.cpp, which also calls UpdateBackupDateLabel and
 * UpdatePlatformSignInButton from here.
 */
#include "lobby/setting_manager.h"

#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "online/gdpr_popup_type.h"
#include "online/my_auth_manager.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"
#include "player/game_data.h"
#include "player/pp_manager.h"

namespace velmora {

namespace {

// Only 0 turns to High; any other volume turns to Off, so a level in between is not remembered.
// The callers treat 0 as silent, which requires Off to be 0.
int Switched(int volume) {
    return static_cast<int>(volume == 0 ? SoundVolumn::High : SoundVolumn::Off);
}

}  // namespace

VELMORA_COMPONENT(SettingManager, userIdLabel, versionLabel, languageButtonLabel, platformSignInInfoLabel,
                  backupDateLabel, bgmSprite, effectSoundSprite, bgmToggle, effectSoundToggle, GDPRBtnObj, adminButton,
                  googlePlayIcon, gameCenterIcon, linkGrid, SetBGM, SetEffSound, OnPlatformSignInButtonClick,
                  OnSaveToCloudButtonClick, OnLoadFromCloudButtonClick, OnYouTubeButtonClick, OnShareButtonClick,
                  OnLanguageButtonClick, OnReviewButtonClick, OnCreditButtonClick, OnGDPRButtonClick, OnHelpButtonClick,
                  OnTarvonelFanPageButtonClick, OnTarvonelSupportButtonClick, OnCouponButtonClick, OnCloseButtonClick);

void SettingManager::OnCreate() {
    adminButton->SetActive(false);
    googlePlayIcon->SetActive(true);
    gameCenterIcon->SetActive(false);
}

// Reads every shown value anew at each opening, because the account, the backup date and the
// options can change between two openings.
void SettingManager::InitSetting(CloseCallback callback) {
    BeginPopup(std::move(callback));
    userIdLabel->SetText(Tr("UISetting/SETTING_LBL_UserId", MyTarvonelUtils::GetTarvonel12UUID()));
    versionLabel->SetText(Format("V.{0}", platform::Current().device.AppVersion()));
    languageButtonLabel->SetText(MyStrings::GetOrgSelectLanguage(PPManager::GetOptionLanguage()));
    UpdatePlatformSignInButton();
    UpdateBackupDateLabel();
    ShowSwitches();
    GDPRBtnObj->SetActive(MyUtils::IsGDPRCountry());
    // Laid out last, once it is settled whether the GDPR button is shown.
    linkGrid->Reposition();
}

void SettingManager::UpdateBackupDateLabel() {
    // A date that cannot be parsed becomes the default DateTime, which the next line takes to mean
    // that no backup exists. A damaged or missing date therefore shows the "none" text instead of
    // failing.
    const DateTime date = DateTime::TryParse(GameData::instance->userInfo.lastBackupDate).value_or(DateTime());
    const std::string when = date == DateTime() ? Tr("UISetting/MS_SETTING_Save_None") : date.ToString("M/d/yyyy");
    backupDateLabel->SetText(Format("{0}: {1}", Tr("UISetting/SETTING_LBL_LastSave"), when));
}

// The label names what a tap will do and not the present state: a signed-in player reads the
// logout text.
void SettingManager::UpdatePlatformSignInButton() {
    const bool isSignedIn = MyAuthManager::Instance()->IsAuthenticated();
    platformSignInInfoLabel->SetTextKey(isSignedIn ? "UISetting/SETTING_BTN_GoogleLogout"
                                                   : "UISetting/SETTING_BTN_GoogleLogin");
}

// Takes no arguments and reads the options back, so call it after they are set. The effects switch
// looks at the battle volume alone, which is enough because SetEffSound gives the interface the
// same value.
void SettingManager::ShowSwitches() {
    IsOnBGM = PPManager::GetOptionBgmVolumn() != 0;
    IsOnEffSound = PPManager::GetOptionBattleSfxVolumn() != 0;
    bgmSprite->SetSprite(IsOnBGM ? "ico_bgm_on" : "ico_bgm_off");
    bgmToggle->SetSprite(IsOnBGM ? "toggle_on" : "toggle_off");
    effectSoundSprite->SetSprite(IsOnEffSound ? "ico_se_on" : "ico_se_off");
    effectSoundToggle->SetSprite(IsOnEffSound ? "toggle_on" : "toggle_off");
}

void SettingManager::SetBGM() {
    // The click comes before the change, so it is played under the old setting.
    PlayClick();
    const int volume = Switched(PPManager::GetOptionBgmVolumn());
    PPManager::SetOptionBgmVolumn(volume);
    // Storing the volume does not by itself start or stop the track, so that is done here; the
    // lobby's music is the one to resume.
    volume == 0 ? SoundManager::instance->StopPlayBgm() : SoundManager::instance->PlayBgm(BgmType::Lobby);
    ShowSwitches();
    PPManager::Flush();
}

// One switch governs two volumes. The battle volume decides the direction and both receive the
// result: with battle at 0 and the interface at High, both end at High.
void SettingManager::SetEffSound() {
    PlayClick();
    const int volume = Switched(PPManager::GetOptionBattleSfxVolumn());
    PPManager::SetOptionBattleSfxVolumn(volume);
    PPManager::SetOptionUISfxVolumn(volume);
    ShowSwitches();
    PPManager::Flush();
}

// Signing out takes effect at once, so the label is updated before returning. Signing in answers
// later, when the label is updated from the callback.
void SettingManager::OnPlatformSignInButtonClick() {
    PlayClick();
    MyAuthManager& account = *MyAuthManager::Instance();
    if (account.IsAuthenticated()) {
        account.SignOut();
        PPManager::SetPlatformSignIn(false);
        return UpdatePlatformSignInButton();
    }
    // The result is ignored because the label asks the account itself, and the reference is tested
    // because the window may be gone by then.
    account.SignInWithFailover([self = Ref(this)](bool) {
        if (self) self->UpdatePlatformSignInButton();
    });
}

// Hands the whole tap to the lobby's handler and plays no click of its own, unlike its neighbours.
void SettingManager::OnYouTubeButtonClick() {
    MenuManager::instance->OnYouTubeButtonClick();
}

void SettingManager::OnShareButtonClick() {
    // ClickIfOnline takes the place of PlayClick here, and without a connection nothing is shared.
    if (ClickIfOnline()) MyTarvonelUtils::OpenShareSheet();
}

// The language label needs no update afterwards, since choosing another language restarts the
// scene.
void SettingManager::OnLanguageButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupLanguage();
}

void SettingManager::OnReviewButtonClick() {
    PlayClick();
    MyTarvonelUtils::OpenReviewPage();
}

// Like the other handlers that open a popup, it does not call EndPopup, so the settings are not
// closed by it.
void SettingManager::OnCreditButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupCredit();
}

void SettingManager::OnGDPRButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupGDPR_Tarvonel(GDPRPopupType::MainSceneInit);
}

void SettingManager::OnHelpButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupHelp();
}

void SettingManager::OnTarvonelFanPageButtonClick() {
    PlayClick();
    MyTarvonelUtils::OpenFacebookPage();
}

void SettingManager::OnTarvonelSupportButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupInquire();
}

void SettingManager::OnCouponButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupCouponFromSetting();
}

}  // namespace velmora
