/*
 * Holds the battle's state and passes the work on: loading to BattleLoader, summoning to
 * BattleSpawner and results to BattleEnd. StartUp waits for the game's other objects before it
 * looks up the castles and loads the statistics. A start marks the battle as running, begins the
 * load and readies the board, and an end goes through one of the four result methods.
 */
#include "battle/flow/battle_manager.h"

#include "app/game_master.h"
#include "battle/flow/battle_end.h"
#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/flow/battle_spawner.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/stage_castle.h"
#include "battle/flow/stage_progress.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_char.h"
#include "battle/units/skill_utils.h"
#include "core/popups/popup_manager.h"
#include "engine/scene/schema.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

Ref<StageCastle> FindCastle(std::string_view name) {
    return Node::Root().Find(name)->Get<StageCastle>();
}

void StartBoard() {
    PuzzleManager::instance->IsActive = true;
    PuzzleManager::instance->InitPuzzle();
}

}  // namespace

VELMORA_COMPONENT(BattleManager);

void BattleManager::OnStart() {
    Scheduler::Run(StartUp());
}

Routine BattleManager::StartUp() {
    co_await Until([] { return GameMaster::instance && GameMaster::instance->isReady; });
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    co_await Until([] { return static_cast<bool>(PopupManager::instance); });

    // Needs the loaded profile, hence the waits above.
    CheckCurrStage(GameData::instance->userInfo, CommonTable::instance->MaxStage);

    battleFollowCamera = BattleFollowCamera::instance;
    unitStageCastle = FindCastle("UnitStageCastlePivot");
    enemyStageCastle = FindCastle("EnemyStageCastlePivot");
    _minBottomLanePosY = unitStageCastle->LanePosition(0).y;
    LoadAllBattleStas();
    BattleSceneWarp::instance->Stop();
}

const WaveInfo& BattleManager::CurrentWave() const {
    // With three waves the valid indexes are 0 to 2; index 3 throws and is reported as wave 4.
    if (CurrWaveIndex < 0 || CurrWaveIndex >= std::ssize(WaveInfoList)) {
        throw Error("the stage has no wave " + std::to_string(CurrWaveIndex + 1));
    }
    return WaveInfoList[CurrWaveIndex];
}

float BattleManager::GetTimeWithBattleSpeed(float time) const {
    // At speed 2, 3 seconds become 1.5. Speed 0 is handled apart to avoid a division by zero.
    return BattleSpeed() == 0 ? std::numeric_limits<float>::infinity() : time / BattleSpeed();
}

float BattleManager::GetTimeWithBattleSpeedLimit2x(float time) const {
    // A speed of 4 counts as 2, so 3 seconds become 1.5. A paused battle counts as speed 1, so the
    // result stays finite here.
    return time / std::clamp(BattleSpeed(), 1.0f, 2.0f);
}

void BattleManager::NotifyStageStart() {
    for (const Ref<CharBase>& fighter : GetUnitFriend()) fighter->NotifyBattleStart();
    for (const Ref<CharBase>& fighter : GetUnitEnemy()) fighter->NotifyBattleStart();
}

void BattleManager::StartStageBattle() {
    isReady = true;
    IsBattleDone = false;
    LoadStage();
    // The load is still under way when the board is initialised; the board resolves matches only
    // after the loader sets IsPuzzleReady.
    StartBoard();
}

void BattleManager::StartPvPBattle() {
    isReady = true;
    IsBattleDone = false;
    LoadPvP();
    StartBoard();
}

Routine BattleManager::_StagePrepareAllCharPoolAsync(std::function<void(bool)> callback) {
    co_await Until([] { return CharTable::instance && CharTable::instance->isReady; });
    co_await Until([] { return StageTable::instance && StageTable::instance->isReady; });
    BattleSpawner::PrepareOwnSide();
    co_await NextFrame();
    callback(true);
}

void BattleManager::ClearField() {
    // The sides are emptied before the pool takes the fighters back, so no search finds one that
    // has already been despawned.
    RemoveAllCharFromTeam();
    MiniMapManager::instance->DestroyAllMiniMapChar();
    Pool_Char::Get().DespawnAll();
    SkillUtils::Instance()->ClearSkillEff();
}

void BattleManager::OnStageClear() {
    // Counted before the result is handled; the next load asks this rule whether a reset is due.
    _loader.resourceReset.CountResult(true);
    BattleEnd::ClearStage(*this);
}

void BattleManager::OnStageFail() {
    _loader.resourceReset.CountResult(false);
    BattleEnd::FailStage(*this);
}

void BattleManager::OnPvPWin() {
    BattleEnd::FinishPvP(*this, true);
}

void BattleManager::OnPvPLose() {
    BattleEnd::FinishPvP(*this, false);
}

void BattleManager::LoseBattle() {
    IsPvP() ? OnPvPLose() : OnStageFail();
}

void BattleManager::SpawnMyUnit(const GD_Char& gd_char) {
    // Each summon on the player's side starts a fresh ledger, dropping the deaths noted so far;
    // enemy summons leave it alone.
    _regen = {};
    BattleSpawner::Summon(true, gd_char);
}

void BattleManager::SpawnEnemyUnit(const GD_Char& gd_char) {
    BattleSpawner::Summon(false, gd_char);
}

}  // namespace velmora
