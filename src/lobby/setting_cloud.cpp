// The settings' two cloud buttons: copy the save to the platform account, and restore it from there.
#include "app/game_master.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "lobby/lobby_actions.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/menu_manager.h"
#include "lobby/setting_manager.h"
#include "online/my_auth_manager.h"
#include "online/my_cloud_save_manager.h"
#include "platform/services.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "player/save_keys.h"
#include "player/user_game_data.h"
#include "tables/lab_buff_table.h"

namespace velmora {

namespace {

// A BestStage_Easy of 10 still shows the lock, and 11 hides it.
constexpr int kPvPLockedBelowStage = 11;

/// A profile of another version gets this version's research rows. Research that the table lacks stays as it is, for
/// the check that refuses such a copy to name.
void SetDataByVersion(GD_UserInfo& profile) {
    const std::string version = platform::Current().device.AppVersion();
    // Stores the new version and compares the old one in a single step, so a second call finds
    // them equal and does nothing.
    if (std::exchange(profile.UserVersion, version) == version) return;
    for (auto* list : {&profile.LabPuzzleBuffs, &profile.LabBattleBuffs, &profile.LabSpellBuffs,
                       &profile.LabLegendBuffs, &profile.LabCampBuffs}) {
        for (LabUserBuffInfo& research : *list) {
            // Only the table's row is replaced; whatever else the player's entry holds is kept.
            if (const auto* row = LabBuffTable::instance->FindLabBuff(research.LabBuff.BuffId)) research.LabBuff = *row;
        }
    }
}

// Brings the lobby in line with a profile that has been replaced whole. Restore calls it last but
// for the notice, when the new data is in place. The managers used here must already exist.
void RefreshLobby() {
    MoneyManager::instance->UpdateMoney();
    CommonData::CheckFreeProducts();
    CommonData::CheckCharUpgradeable();
    CommonData::CheckDailyReward();
    MenuManager& lobby = *MenuManager::instance;
    lobby.MissionCheck();
    lobby.pvpLockSpriteObj->SetActive(GameData::instance->userInfo.BestStage_Easy < kPvPLockedBelowStage);
    lobby.ShowHints();
    LobbyCharManager::instance->ReSpawnLobbyChars();
}

}  // namespace

void SettingManager::OnSaveToCloudButtonClick() {
    ConfirmAndSignIn(Tr("UISetting/PU_ST_BTN_SaveData"), &SettingManager::SaveFromCloud);
}

void SettingManager::OnLoadFromCloudButtonClick() {
    ConfirmAndSignIn(Tr("UISetting/SETTING_LOAD_LBL_Load"), &SettingManager::LoadFormCloud);
}

// Runs the steps both buttons share: the online check, the question, the loading cover, the
// sign-in, and then `proceed`. The cover is still up when `proceed` starts, so SaveFromCloud and
// LoadFormCloud each take it down when their answer arrives. A failed sign-in takes it down here.
void SettingManager::ConfirmAndSignIn(const std::string& question, void (SettingManager::*proceed)()) {
    if (!ClickIfOnline()) return;
    const auto onSignIn = [self = Ref(this), proceed](bool isSignedIn) {
        // The sign-in may answer after the window is gone, so the reference is tested before use.
        if (!self) return;
        self->UpdatePlatformSignInButton();
        if (isSignedIn) return ((*self).*proceed)();
        PopupManager::instance->HideLoading();
        ShowNotice(Tr("UISetting/SETTING_LBL_Login_Fail"));
    };
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, question, {}, PopupMsgBoxType::twoButton, [=](bool isOk) {
        if (!isOk) return;
        PopupManager::instance->ShowLoading();
        MyAuthManager& account = *MyAuthManager::Instance();
        // An account already signed in goes through the same callback, so both cases continue
        // alike.
        account.IsAuthenticated() ? onSignIn(true) : account.SignInWithFailover(onSignIn);
    });
}

void SettingManager::SaveFromCloud() {
    // The date is set before WriteUserGameData runs, so that the copy in the cloud carries the
    // time of its own backup. The old date is kept in case the upload fails.
    const std::string previous =
        std::exchange(GameData::instance->userInfo.lastBackupDate, MyDeviceTime::DateTimeNow().ToString());
    PlayClick();
    MyCloudSaveManager::instance->SaveToCloud(WriteUserGameData(), [self = Ref(this), previous](bool isSaved) {
        if (!self) return;
        PopupManager::instance->HideLoading();
        if (!isSaved) {
            // Without this the window would report a backup that was never made.
            GameData::instance->userInfo.lastBackupDate = previous;
            return ShowNotice(Tr("UISetting/MS_SETTING_SaveFail"));
        }
        self->UpdateBackupDateLabel();
        // The new date reaches the device's save only once the upload has succeeded.
        CommonData::SaveUserInfoInLocal();
        ShowNotice(Tr("UISetting/MS_SETTING_SaveComplete"));
    });
}

void SettingManager::LoadFormCloud() {
    MyCloudSaveManager::instance->LoadFromCloud([self = Ref(this)](const std::optional<std::string>& document) {
        if (!self) return;
        PopupManager::instance->HideLoading();
        // Shows no notice itself: a missing document is passed on as an empty one, and Restore
        // decides what to tell the player.
        self->Restore(document.value_or(""));
    });
}

// Works on the loaded copy until both checks have passed, so a refusal leaves the running game as
// it was. The order matters: the rows are brought to this version first, because the check has to
// judge the profile as it would be played.
void SettingManager::Restore(const std::string& document) {
    std::optional<UserGameData> loaded = ReadUserGameData(document);
    if (!loaded) return ShowNotice(Tr("UISetting/MS_SETTING_LoadFail"));
    SetDataByVersion(loaded->userInfo);
    // The next start would refuse it, so it is refused now, and the save on the device stays.
    if (auto why = WhySaveCannotPlay(loaded->userInfo, loaded->gd_CharInfoList.charList)) {
        return ShowNotice(Tr("UISetting/MS_SETTING_LoadRefused", *why));
    }
    // From here on the player's progress is replaced. Both parts are moved out, so `loaded` must
    // not be read after this.
    GameData::instance->userInfo = std::move(loaded->userInfo);
    GameData::instance->charList = std::move(loaded->gd_CharInfoList.charList);
    // Reads the team from the profile just moved in, so it has to follow that line.
    GameData::instance->KeepTeamAsSaved(GameData::instance->userInfo.Team1);
    GameMaster::instance->UpdateAllyBuffInfoList();
    UpdateBackupDateLabel();
    CommonData::SaveUserInfoInLocal();
    RefreshLobby();
    ShowNotice(Tr("UISetting/MS_SETTING_LoadComplete"));
}

}  // namespace velmora
