/*
 * Brings the game up table by table and service by service, and carries it through pauses, quits
 * and restarts. OnStart launches LoadTables, which runs across several frames and sets isReady as
 * its last act. Pausing, quitting and restarting all go through SaveEverything, which writes the
 * player before the battle statistics. The daily reminder hangs on one flag: cancelling clears it,
 * registering sets it, so a pause followed by a quit schedules a single reminder. Restart first
 * marks the battle as done and shows the loading popup, and tears things down only after a short
 * wait.
 */
#include "app/game_master.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/battle_utils.h"
#include "battle/units/buff_cache_manager.h"
#include "battle/units/buff_utils.h"
#include "battle/units/stat_utils.h"
#include "core/my_asset_bundle_manager.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "lobby/menu_manager.h"
#include "online/my_auth_manager.h"
#include "platform/services.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "shop/my_analytics.h"
#include "tables/achieve_table.h"
#include "tables/all_tables.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/skill_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

// The share of the gap to the latest frame time that is closed each frame. With an average of
// 0.016 s, a single slow frame of 0.116 s moves it only to 0.026 s.
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr double kRestartDelaySeconds = 0.5;
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// Named as a template's copy is, which is how a restart knows to destroy it.
template <class T>
Ref<T> CreateService(const std::string& name) {
    return Node::Create(name + "(Clone)")->Add<T>();
}

bool IsInMainScene() {
    return World::Get().ActiveScene() == MyStrings::scMain;
}

void SaveBattleStatistics() {
    if (BattleManager::instance) BattleManager::instance->SaveAllBattleStas();
}

/// Whatever befalls the statistics, the player has been saved.
void SaveEverything() {
    CommonData::SaveUserInfoInLocal();
    Guarded(SaveBattleStatistics);
}

void HideMenusOfSignedOutPlayer() {
    // Only a player who is not signed in has menus to hide, and only while a menu manager exists.
    if (!MenuManager::instance || MyAuthManager::Instance()->IsAuthenticated()) return;
    MenuManager::instance->HidePlatformMenus();
}

}  // namespace

VELMORA_COMPONENT(GameMaster, poolUIPrefab, poolBattlePrefab, poolCharPrefab, poolCharUIPrefab, poolEffPrefab);

void GameMaster::OnStart() {
    platform::Current().device.KeepScreenAwake(true);
    MyUtils::SetPefectFrame();
    MyAssetBundleManager::Instance()->Init();
    Scheduler::Run(LoadTables());
}

// Two tables a frame, so that the title keeps moving. After a table that fails it goes no further, and the title says
// why.
Routine GameMaster::LoadTables() {
    // Nothing is created until the title is the active scene, so the pools and services below come
    // into being there and not in the scene before it.
    co_await Until([] { return World::Get().ActiveScene() == MyStrings::scTitle; });
    CreateService<BuffCacheManager>("BuffCacheManager");
    for (const Template& pool : {poolUIPrefab, poolCharPrefab, poolCharUIPrefab}) pool.Instantiate();
    gameData = CreateService<GameData>("GameData");

    const std::span<const TableKind> tables = TableKinds();
    for (size_t index = 0; index < tables.size(); ++index) {
        tables[index].Create();
        if (TableLoadError()) co_return;
        // Waits after every odd index: tables 0 and 1 share a frame, then 2 and 3, and so on.
        if (index % 2 == 1) co_await NextFrame();
    }
    // Compares tables with one another, so it has to wait until the loop has created them all. An
    // error here ends the start as a failed table does, with isReady still false.
    CheckTablesAgree();
    if (TableLoadError()) co_return;
    // These handles are filled only once the tables have passed the check; until then they are
    // empty, and readers should wait for isReady.
    charTable = CharTable::instance;
    commonTable = CommonTable::instance;
    skillTable = SkillTable::instance;
    achieveTable = AchieveTable::instance;
    stageTable = StageTable::instance;

    poolBattlePrefab.Instantiate();
    poolEffPrefab.Instantiate();
    statUtils = CreateService<StatUtils>("StatUtils");
    buffUtils = CreateService<BuffUtils>("BuffUtils");
    co_await NextFrame();
    battleUtils = CreateService<BattleUtils>("BattleUtils");
    CreateService<BattleManager>("BattleManager");
    // Must stay last, since it promises that everything created above exists.
    isReady = true;
}

void GameMaster::OnUpdate() {
    _fpsDeltaTime += (Time::Delta() - _fpsDeltaTime) * kFrameTimeSmoothing;
}

// Acts only in the main scene. A resume merely posts the hiding of menus; a pause saves first,
// then schedules the reminder, then pauses the board.
void GameMaster::OnPause(bool paused) {
    if (!IsInMainScene()) return;
    if (!paused) return World::Post(HideMenusOfSignedOutPlayer);

    SaveEverything();
    RegisterLocalNotification();
    const Ref<PuzzleManager> board = PuzzleManager::instance;
    // A stage that is already paused is left alone, so its pause is not entered twice.
    if (board && board->IsActive && !board->IsPause) board->StagePause();
}

void GameMaster::OnQuit() {
    SaveEverything();
    if (!_isStartRefused) RegisterLocalNotification();
}

void GameMaster::RestartScene() {
    StartRoutine(Restart(true));
}

void GameMaster::RestartSceneByTitle() {
    StartRoutine(Restart(false));
}

// Shared by both restarts; `isThroughCleanUp` only picks the scene loaded at the end. The managers
// are looked up again after the wait, because they may have gone in the meantime.
Routine GameMaster::Restart(bool isThroughCleanUp) {
    if (BattleManager::instance) BattleManager::instance->IsBattleDone = true;
    if (PopupManager::instance) PopupManager::instance->ShowLoading();
    // Counted in unscaled time, so a game whose time scale is 0 still gets past this point.
    co_await UnscaledSeconds(kRestartDelaySeconds);

    if (BattleManager::instance) {
        BattleManager::instance->StopBattleAndStopAllCoroutines();
        BattleManager::instance->RemoveAllCharFromTeam();
    }
    Scheduler::StopAll();
    // A battle may have left time slowed, stopped or sped up, and the next scene would inherit
    // that scale.
    Time::SetScale(1);
    // Comes before the scene is loaded, while the battle manager whose statistics are saved is
    // still there.
    SaveEverything();
    if (isThroughCleanUp) {
        World::Get().LoadScene(MyStrings::scRestart);
    } else {
        World::Get().LoadSceneAsync(MyStrings::scTitle);
    }
}

void GameMaster::OnEnableForLocalNotification() {
    platform::Current().reminders.Initialize(OnLocalNotificationInitialized, OnLocalNotificationClicked);
    // Drops reminders left from an earlier run and clears the flag, so that the next pause
    // schedules a fresh one.
    CancelAllLocalNotification();
}

void GameMaster::OnLocalNotificationInitialized() {
    platform::Current().reminders.SetBadge(0);
}

void GameMaster::OnLocalNotificationClicked(int id) {
    MyDebug::LogError("OnLocalNotificationClicked id: " + std::to_string(id));
    // Other ids are only logged. The analytics call is posted to the world instead of being made
    // inside the platform's callback.
    if (const LocalNotificationType type{id}; type == LocalNotificationType::local_noti_day_1) {
        World::Post([type] { MyAnalytics::Instance()->LaunchWithLocalNotification(EnumName(type)); });
    }
}

void GameMaster::RegisterLocalNotification() {
    if (_isAlreadyRegisteredLocalNotification) return;
    CancelAllLocalNotification();
    // Set after the cancel above, which clears it; in the other order each call would schedule
    // again.
    _isAlreadyRegisteredLocalNotification = true;
    platform::Current().reminders.Schedule({
        .id = static_cast<int>(LocalNotificationType::local_noti_day_1),
        .title = Tr("UIEtc/LBL_Push_Title1"),
        .body = Tr("UIEtc/LBL_Push_Body1"),
        .delaySeconds = static_cast<int>(GetTomorrowPM12Sec()),
        .repeatSeconds = kSecondsPerDay,
    });
}

void GameMaster::CancelAllLocalNotification() {
    platform::Current().reminders.CancelAll();
    platform::Current().reminders.SetBadge(0);
    _isAlreadyRegisteredLocalNotification = false;
}

// Seconds from now to noon of the next day, in local time: a full day plus half a day, less what
// has passed of today. At 09:00 that is 86400 + 43200 - 32400 = 97200, or 27 hours; the result is
// always above 12 hours and at most 36.
std::int64_t GameMaster::GetTomorrowPM12Sec() {
    const std::int64_t secondOfDay = platform::Current().clock.LocalNow().TimeOfDay().Ticks() / kTicksPerSecond;
    return kSecondsPerDay + kSecondsPerDay / 2 - secondOfDay;
}

}  // namespace velmora
