/*
 * Runs the lobby's life cycle: the first start, the way into a battle and the way back. Startup
 * and each return both go through InitMenu, whose routine waits for the player's data and then for
 * the store before it finishes. Leaving hides the lobby and clears IsMenu; that routine sets it
 * again. Several of these routines run side by side, so the order within a method matters, and so
 * do the waits between them. The popup buttons at the end play a click and hand over to
 * PopupManager.
 */
#include "lobby/menu_manager.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/units/buff_cache_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/text_input.h"
#include "heroes/laboratory_manager.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/lobby_actions.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/lobby_unused.h"
#include "lobby/mission_manager_p.h"
#include "lobby/stage_char_info_manager.h"
#include "online/my_server_db.h"
#include "online/my_tarvonel_utils.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/gold_scale.h"
#include "player/money_manager.h"
#include "puzzle/puzzle_manager.h"
#include "shop/daily_shop_manager_new.h"
#include "shop/my_deep_link_manager.h"
#include "shop/my_iap_manager.h"

namespace velmora {

namespace {

/// The transition screen stays shut for as long, so the swap is never seen.
constexpr float kReturnSeconds = 1;

}  // namespace

VELMORA_COMPONENT(MenuManager, bgMenuSprite, googleConetentsObj, googleSubMenuObj, iosContentsObj, iosSubMenuObj,
                  pvpLockSpriteObj, startArrowObj1, startArrowObj2, startArrowObj3, charUpgradeableTickerObj,
                  charUpgradeableTicker2Obj, charUpgradeableTicker3Obj, dailyRewardTickerObj, packageShopFreeTickerObj,
                  chestShopFreeTickerObj, adTickerObj, LobbyCharManagerObj, BgSpriteObj, GachaManagerObj,
                  MenuTestButtonsParentObj, YouTubeRewardObj, shareRewardObj, stageInput, GoldInput, CashInput,
                  ShowStageInfo, ShowCharSetting, ShowLaboratory, ShowPvPChannel, ShowDailyReward, ShowMission,
                  ShowSetting, ShowShop_Money, ShowShop_Package, ShowShop_Chest, OnShowPlatformUI,
                  OnShowPlatformAchieve, OnShowPlatformLeaderBoard, OnYouTubeButtonClick, OnShareButtonClick,
                  BattleStart, GetTestMoney, GetTestAllChar, ResetGameData, GoGacha, NoneBtn, ShowTarvonelMoreGames,
                  OnGetAdCashButtonClick);

Routine MenuManager::StartUp() {
    googleConetentsObj->SetActive(true);
    iosContentsObj->SetActive(false);
    // InitMenu and what follows it are held back until the popup manager exists.
    co_await Until([] { return bool(PopupManager::instance); });
    MyTarvonelUtils::SetIsAppFirstRun(0);
    InitMenu();
    MyServerDB::Instance()->Init();
}

void MenuManager::InitMenu() {
    Scheduler::Run(_InitMenu());
}

Routine MenuManager::_InitMenu() {
    // The lines below read the profile, so they wait until it is loaded. On a return from battle
    // it normally is, and the wait costs little.
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    stageInput->SetValue(std::to_string(GameData::instance->userInfo.CurrStage));
    IsMenu = true;
    MenuContents::instance->testLabel->SetActive(true);
    // Comes before MissionCheck, since a new day resets the daily missions and the red dot has to
    // reflect the reset progress.
    DailyCheck();
    MissionCheck();
    CommonData::CheckCharUpgradeable();
    CommonData::CheckFreeProducts();
    CommonData::CheckAdReward();

    co_await Until([] { return bool(MyIAPManager::instance); });
    // InitMenu runs again at each return to the lobby, so a store that is already set up is left
    // alone, while one that is not gets another try.
    if (!MyIAPManager::instance->IsReady()) InitIAP();
    // Ends the transition that ReturnFromBattle began. It comes after the wait for the store, so
    // the screen stays up until the store's manager exists.
    BattleSceneWarp::instance->Stop();
    MyDeepLinkManager::Instance()->Init();
    pvpLockSpriteObj->SetActive(false);
    ShowHints();
}

void MenuManager::ShowHints() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    // The flag is true once the tutorial is behind the player: the arrows show while it is false.
    for (const auto& arrow : {startArrowObj1, startArrowObj2, startArrowObj3}) arrow->SetActive(!profile.IsTutorial);
    YouTubeRewardObj->SetActive(!profile.IsGetYouTubeReward);
    shareRewardObj->SetActive(!profile.IsGetShareReward);
}

void MenuManager::DailyCheck() {
    // The day is worked out before the check that depends on it.
    DailyRewardManager::CalcDay();
    CommonData::CheckDailyReward();
    DailyShopManager_New::CalcDay();
    if (CommonData::CheckMissionDay()) CommonData::AllDailyMissionReset();
}

void MenuManager::MissionCheck() {
    MissionManager_P& missions = *MissionManager_P::instance;
    // One dot stands for both daily missions and achievements, so it is cleared once, ahead of
    // both checks. Clearing it between them would lose the result of the first.
    missions.missionTicker->SetActive(false);
    missions.CheckDailyMission();
    missions.CheckAchieve();
}

int MenuManager::GetBestStageGoldValue() {
    return GoldScale(GameData::instance->userInfo);
}

void MenuManager::SetShown(bool isShown) {
    LobbyCharManagerObj->SetActive(isShown);
    BgSpriteObj->SetActive(isShown);
    MoneyManager::instance->SetActive(isShown);
    // The lobby's own node is moved aside and not deactivated, unlike the three objects above.
    GetNode().SetLocalX(isShown ? 0 : MyUtils::kHiddenX);
}

void MenuManager::ShowMenuManager(Ref<Node> go) {
    IsAdRetry = false;
    // This routine sleeps first, so UpdateMoney and InitMenu below run while the lobby is still
    // off screen and `go` still in place.
    Scheduler::Run(SetMenuPosition(go));
    MoneyManager::instance->UpdateMoney();
    InitMenu();
}

Routine MenuManager::SetMenuPosition(Ref<Node> go) {
    co_await Seconds(kReturnSeconds);
    MyUtils::MoveToHidePosX(go);
    SetShown(true);
}

void MenuManager::ReturnFromBattle() {
    StageCharInfoManager::instance->IsBattle = false;
    BattleSceneWarp::instance->Init();
    // The field is emptied after the transition screen has been started, and before the lobby is
    // set up again.
    BattleManager::instance->ClearField();
    bgMenuSprite->SetEnabled(true);
    ShowMenuManager(PuzzleManager::instance->NodeRef());
    // Runs before SetMenuPosition has switched LobbyCharManagerObj back on, so the figures are
    // already there when the lobby moves in.
    LobbyCharManager::instance->ReSpawnLobbyChars();
    PlayMusicAfter(BgmType::Lobby, kShortMusicDelay);
    PuzzleManager::instance->ResetStageStartEffect();
}

void MenuManager::LeaveForBattle() {
    MyUtils::MoveToShowPosX(PuzzleManager::instance->NodeRef());
    // BattleStart calls this directly and PvPStart through its delayed routine, so what both kinds
    // of battle need belongs here. The test label switched off below comes back in _InitMenu.
    IsMenu = false;
    HideMenuManager();
    bgMenuSprite->SetEnabled(false);
    MenuTestButtonsParentObj->SetActive(false);
    MenuContents::instance->testLabel->SetActive(false);
    BuffCacheManager::instance->StatUtils_Clear_GetTotalStat();
}

void MenuManager::PvPStart() {
    // The figures go at once, while the lobby itself stays until the transition time has passed.
    LobbyCharManager::instance->DespwanLobbyChars();
    PlayClick();
    Scheduler::Run(_DelayedTestStart());
}

Routine MenuManager::_DelayedTestStart() {
    BattleSceneWarp::instance->Init();
    // LeaveForBattle swaps the screens in a single step, so it waits for the transition to cover
    // them.
    co_await Seconds(kTransitionSeconds);
    LeaveForBattle();
    BattleManager::instance->StartPvPBattle();
    PlayMusicAfter(BgmType::Stage, kStageMusicDelay);
}

void MenuManager::ShowStageInfo() {
    PlayClick();
    PopupManager::instance->ShowStageInfoManager();
}

void MenuManager::ShowCharSetting() {
    PlayClick();
    PopupManager::instance->ShowCharSettingManager();
}

void MenuManager::ShowLaboratory() {
    PlayClick();
    PopupManager::instance->ShowLaboratoryManager({}, PopupLaboratoryType::Battle);
}

void MenuManager::ShowDailyReward() {
    PlayClick();
    PopupManager::instance->ShowDailyRewardManager();
}

void MenuManager::ShowMission() {
    PlayClick();
    PopupManager::instance->ShowMissionManager();
}

void MenuManager::ShowSetting() {
    PlayClick();
    PopupManager::instance->ShowSettingManager();
}

}  // namespace velmora
