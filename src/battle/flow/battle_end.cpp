/*
 * Closes a battle in a fixed order: spawning stops, the result goes into the profile and reports,
 * and only then do the board shut down and a result screen open. Stage results enter through
 * StopStage, which also gives the row of the stage that was fought, while PvP results call
 * StopFighting directly. All three endings meet in EndStageBattle. The clear and fail screens are
 * filled in while they wait on PuzzleManager, so their fields must be set before EndStageBattle
 * opens them.
 */
#include "battle/flow/battle_end.h"

#include "battle/flow/battle_fade_in_out.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_spawner.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/stage_boss_appear.h"
#include "battle/flow/stage_progress.h"
#include "core/sound/sound_manager.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_clear_info.h"
#include "lobby/stage_fail_info.h"
#include "lobby/stage_info_manager.h"
#include "online/my_auth_manager.h"
#include "online/pvp_lose_info.h"
#include "online/pvp_win_info.h"
#include "platform/services.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "puzzle/puzzle_manager.h"
#include "shop/my_analytics.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/daily_info.h"
#include "tables/stage_table.h"

namespace velmora::BattleEnd {
namespace {

void StopFighting(bool isWin) {
    PlayUiSound(isWin ? UISoundType::sfx_battle_victory : UISoundType::sfx_battle_defeat);
    BattleSpawner::StopAll();
    // A wave's load may have been stopped in the dark.
    if (!BattleFadeInOut::instance->IsInFade()) BattleFadeInOut::instance->FadeIn();
}

/// Gives the row of the stage that was fought.
StageInfo StopStage(BattleManager& battle, bool isWin) {
    // IsPuzzleReady goes down first so that the board resolves no more matches, and both attack
    // boosts end with the battle.
    battle.IsPuzzleReady = battle.IsUnitAtkPower3X = battle.IsUnitAtkPower5X = false;
    PuzzleManager::instance->HideAtkBoosts();
    StopFighting(isWin);
    // The row is returned by value, so the caller's copy still describes this stage after the
    // profile has moved on.
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(GameData::instance->userInfo.CurrStage);
    MyAnalytics::Instance()->StageClear(stage, isWin);
    return stage;
}

// Takes the name of a setting, not a leaderboard id; the id is looked up in the current platform's
// settings.
void ReportScore(std::string_view leaderboardSetting, int64_t score) {
    MyAuthManager::Instance()->UpdateLeaderboard(platform::Current().settings.Text(leaderboardSetting), score);
}

void SavePlatformLeaderboardAndAchieve() {
    // The score is the number of entries in the cleared list, not the number of the stage just
    // won.
    ReportScore("leaderboards.stage", std::ssize(GameData::instance->userInfo.ClearStageInfoList));
    CommonData::CheckClearAchieve(AchieveType::StageClearAccu, 1);
}

// Reports the player's new total, not the gain from this match. A total below 1 is neither stored
// nor sent.
void SavePlatformLeaderboardToPvP() {
    const PvPChannelInfo channel = PvPChannelTable::instance->GetPvPChannelInfo(GameData::instance->CurrPvPChannelId);
    int points = PPManager::GetUserPvPPoint();
    AddToBalance(points, channel.PvPPoint);
    if (points < 1) return;
    PPManager::SetUserPvPPoint(points);
    ReportScore("leaderboards.pvp", points);
}

// An empty answer from FirstSpellResearch leaves the profile as it was. The loop makes no check
// for duplicates of its own.
void GetFirstSpell(GD_UserInfo& profile, int stageNum) {
    for (const std::string& id : FirstSpellResearch(profile, *CommonTable::instance, stageNum)) {
        profile.LabSpellBuffs.push_back({LabBuffTable::instance->GetLabBuff(id), 1});
    }
}

template <class Screen>
Ref<Screen> Open(Ref<Node> screen) {
    // The node is switched on before its component is fetched, so the caller's init runs on an
    // active screen.
    screen->SetActive(true);
    return screen->Get<Screen>();
}

// Each branch returns, so exactly one screen opens. A stage win matches none of the three
// conditions and falls through to the clear screen.
void ShowResult(bool isPvP, bool isWin) {
    PuzzleManager& board = *PuzzleManager::instance;
    board.ClearForResult();
    if (isPvP && isWin) return Open<PvPWinInfo>(board.pvpWinInfoObj)->InitPvPWinInfo();
    if (isPvP) return Open<PvPLoseInfo>(board.pvpLoseInfoObj)->InitPvPLoseInfo();
    if (!isWin) return Open<StageFailInfo>(board.stageFailInfoObj)->InitStageFailInfo();

    const auto screen = Open<StageClearInfo>(board.stageClearInfoObj);
    screen->IsWin = true;
    screen->initStageClearInfo();
}

void EndStageBattle(BattleManager& battle, bool isWin) {
    // With IsBattleDone set, LoadWave starts nothing and the follow camera drops its target.
    // StartStageBattle and StartPvPBattle turn both flags back.
    battle.isReady = false;
    battle.IsBattleDone = true;
    StageBossAppear::instance->DestroyMe();
    MiniMapManager::instance->DestroyAllMiniMapChar();
    PuzzleManager::instance->ShutDownBoard();
    if (!PuzzleManager::instance->IsPause) ShowResult(battle.IsPvP(), isWin);
    SoundManager::instance->StopPlayBgm();
}

}  // namespace

void ClearStage(BattleManager& battle) {
    MenuManager::instance->IsAdRetry = false;
    const StageInfo stage = StopStage(battle, true);
    CommonData::CheckClearDailyMission(MissionType::StageClear);

    GD_UserInfo& profile = GameData::instance->userInfo;
    // Taken before AdvanceStage gets the profile, because GetFirstSpell below needs the stage that
    // was fought.
    const int stageNum = profile.CurrStage;
    const bool isLastStage = StageTable::instance->IsLastStage(stageNum);
    const DifficultyType difficulty = StageInfoManager::instance->CurrDifficultyType();
    const auto screen = PuzzleManager::instance->stageClearInfoObj->Get<StageClearInfo>();

    // ClearStar is an input here: it is read from the screen, so it must have been set before
    // ClearStage runs.
    const bool isNewRecord = RecordClear(profile, {StageKey(stage), stage.Chapter, screen->ClearStar, difficulty});
    if (isNewRecord) SavePlatformLeaderboardAndAchieve();
    const bool isNewBest = AdvanceStage(profile, difficulty, isLastStage, CommonTable::instance->MaxStage);
    if (isNewBest && difficulty == DifficultyType::Easy) GetFirstSpell(profile, stageNum);

    screen->ClearStageName = stage.StageId;
    screen->StageInfo = stage;
    // A difficulty's last stage opens no further one.
    screen->IsFirstClearStage = isNewBest || (isNewRecord && isLastStage);
    EndStageBattle(battle, true);
}

// Unlike a clear, a failure writes nothing to the profile; only the screen gets the stage's name
// and row.
void FailStage(BattleManager& battle) {
    const StageInfo stage = StopStage(battle, false);
    const auto screen = PuzzleManager::instance->stageFailInfoObj->Get<StageFailInfo>();
    screen->CurrStageName = stage.StageId;
    screen->StageInfo = stage;
    EndStageBattle(battle, false);
}

void FinishPvP(BattleManager& battle, bool isWin) {
    StopFighting(isWin);
    MyAnalytics::Instance()->PvPClear(GameData::instance->CurrPvPChannelId, isWin);
    if (isWin) SavePlatformLeaderboardToPvP();
    EndStageBattle(battle, isWin);
}

}  // namespace velmora::BattleEnd
