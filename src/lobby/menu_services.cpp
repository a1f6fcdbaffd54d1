// The lobby's buttons that lead outside the device: PvP, the shops, the platform account, the video and sharing.
#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "heroes/char_setting_manager.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "lobby/rewards.h"
#include "online/my_auth_manager.h"
#include "online/my_server_db.h"
#include "online/my_tarvonel_utils.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/pp_manager.h"
#include "shop/open_shop.h"
#include "tables/common_table.h"
#include "tables/rows/shop_info.h"

namespace velmora {

// Needs a connection, but not an account: if signing in fails, the player goes on as a guest. Both
// paths end in StartProcessPvPEntry.
void MenuManager::ShowPvPChannel() {
    if (!ClickIfOnline()) return;
    if (MyAuthManager::Instance()->IsAuthenticated()) {
        StartRoutine(StartProcessPvPEntry());
        return;
    }
    PopupManager::instance->ShowLoading();
    // The answer can come after this object is gone, so the callback holds a Ref and tests it
    // before starting the routine. The guest details are set first, because the entry may upload
    // the player's data.
    MyAuthManager::Instance()->SignInWithFailover([self = Ref(this)](bool isSignedIn) {
        if (!isSignedIn) MyAuthManager::Instance()->SetPvPGuestInfo();
        if (self) self->StartRoutine(self->StartProcessPvPEntry());
    });
}

Routine MenuManager::StartProcessPvPEntry() {
    PopupManager::instance->ShowLoading();
    const std::optional<int> uploadedPower = PPManager::FindUserTeamPower();
    // Uploads when the team's power differs from the stored one. With 1200 stored and 1350 now,
    // 1350 is stored and sent; on failure 1200 goes back, and the next entry again finds a
    // difference. With nothing stored the comparison is unequal too, so a first entry uploads.
    if (const int power = CharSettingManager::GetTeamPower(); power != uploadedPower) {
        // The upload reads the stored power. If it fails the old one goes back, so that the next entry tries again.
        PPManager::SetUserTeamPower(power);
        // Awaited as a part of this routine, which so opens the channels in the step that lowers the blocker.
        co_await MyServerDB::Instance()->StartSaveMyFullUserInfo();
        // Offline nothing is sent, and the flag is still that of an earlier upload.
        if (!IsOnline() || !MyServerDB::Instance()->IsSavedFullUserInfo()) {
            // An empty value means that there was no stored power, so the key is removed rather
            // than set to some number.
            uploadedPower ? PPManager::SetUserTeamPower(*uploadedPower) : PPManager::DeleteUserTeamPower();
        }
    }
    PopupManager::instance->HideLoading();
    // Reached whether or not the upload worked; a failure does not keep the player out.
    PopupManager::instance->ShowPopupPvPChannel();
}

void MenuManager::ShowShop_Money() {
    OpenShop(ShopTabType::CashShop);
}

void MenuManager::ShowShop_Package() {
    OpenShop(ShopTabType::DailyShop);
}

void MenuManager::ShowShop_Chest() {
    OpenShop(ShopTabType::ChestShop);
}

void MenuManager::OnShowPlatformUI() {
    if (!ClickIfOnline()) return;
    // The button is a toggle: a second press closes whichever menu is open, without a sign-in.
    if (googleSubMenuObj->ActiveSelf() || iosSubMenuObj->ActiveSelf()) return HidePlatformMenus();
    if (MyAuthManager::Instance()->IsAuthenticated()) return googleSubMenuObj->SetActive(true);
    PopupManager::instance->ShowLoading();
    // Captures the menu and not the manager, since the menu is what the callback needs alive.
    MyAuthManager::Instance()->SignInWithFailover([menu = googleSubMenuObj](bool isSignedIn) {
        if (!menu) return;
        PopupManager::instance->HideLoading();
        isSignedIn ? menu->SetActive(true) : ShowNotice(Tr("UISetting/SETTING_LBL_Login_Fail"));
    });
}

void MenuManager::HidePlatformMenus() {
    googleSubMenuObj->SetActive(false);
    iosSubMenuObj->SetActive(false);
}

void MenuManager::OnShowPlatformAchieve() {
    PlayClick();
    MyAuthManager::Instance()->ShowAchievementsUI();
}

void MenuManager::OnShowPlatformLeaderBoard() {
    PlayClick();
    MyAuthManager::Instance()->ShowLeaderboardUI();
}

void MenuManager::OnYouTubeButtonClick() {
    if (!ClickIfOnline()) return;
    GD_UserInfo& profile = GameData::instance->userInfo;
    // The exchange sets the flag and returns its old value, so the reward is marked as taken
    // before it is granted, and a second press goes straight to the page.
    if (!std::exchange(profile.IsGetYouTubeReward, true)) {
        GrantReward({RewardType::Cash, CommonTable::instance->YoutubeRewardCash, {}});
        IsFirstYoutube = true;
        MoneyManager::instance->UpdateMoney();
        // The flag has changed, so this takes the badge away.
        ShowHints();
    }
    MyTarvonelUtils::OpenYouTubePage();
}

void MenuManager::OnShareButtonClick() {
    if (!ClickIfOnline()) return;
    GD_UserInfo& profile = GameData::instance->userInfo;
    // Same one-time pattern as the video's reward, but this one is also announced. Later presses
    // just open the share sheet.
    if (!std::exchange(profile.IsGetShareReward, true)) {
        const Reward gems{RewardType::Cash, CommonTable::instance->ShareRewardCash, {}};
        GrantReward(gems);
        MoneyManager::instance->UpdateMoney();
        ShowHints();
        AnnounceReward(gems);
    }
    MyTarvonelUtils::OpenShareSheet();
}

}  // namespace velmora
