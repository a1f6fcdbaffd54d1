/*
 * Passes the fighters' questions and news on to the single instances that run the battle, its
 * screens and the board. Screens and the board are tested for presence first, but the battle
 * manager is used directly and must exist before a fighter calls in. The end of a camp comes in
 * two steps, OnCampFalls and then OnCampHasFallen. Both ask whether another wave follows, and only
 * the second moves the wave index, so that they get the same answer.
 */
#include "battle/units/battle_links.h"

#include "app/game_master.h"
#include "battle/flow/battle_bg.h"
#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/my_camera_shake.h"
#include "battle/flow/stage_boss_appear.h"
#include "battle/units/char_base.h"
#include "core/my_strings.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

/// From this speed on, a summoned hero no longer draws the camera.
constexpr float kGlanceSpeedLimit = 2;

// With three waves, index 1 gives 2 < 3 and a wave is left, while index 2 gives 3 < 3 and it was
// the last. An empty list has none to come, and neither has a battle of another type.
bool IsAnotherWaveToCome() {
    const BattleManager& battle = *BattleManager::instance;
    return battle.BattleType == BattleType::Stage && battle.CurrWaveIndex + 1 < std::ssize(battle.WaveInfoList);
}

}  // namespace

BattleField& BattleField::Current() {
    return *BattleManager::instance;
}

void BattleField::UpdateBattleCenterXPos() {
    _battleCenterXPos = BattleBg::instance->GetBattleXCenter();
}

void BattleField::NotifyUnitSpawnedForCameraFollow(Ref<CharBase> fighter) {
    const Ref<BattleFollowCamera> camera = BattleFollowCamera::instance;
    if (camera && _battleSpeed < kGlanceSpeedLimit) camera->MoveCameraShortlyToNewSpawnChar(fighter);
}

bool BattleLinks::IsInFreeze() {
    return BattleManager::instance->IsInFreeze();
}

float BattleLinks::MinBottomLanePosY() {
    return BattleManager::instance->MinBottomLanePosY();
}

// Without a board the bonus is 0 percent, which leaves attack as it is.
double BattleLinks::PuzzleAddAtk() {
    return PuzzleManager::instance ? PuzzleManager::instance->PuzzleAddAtk : 0;
}

const AllyBuffInfo& BattleLinks::TeamBuffs(std::string_view userId, BuffTeamType team) {
    return GameMaster::instance->GetAllyBuffInfo(userId, team);
}

Ref<Node> BattleLinks::SpawnIceBlock(Vec3 pos, Ref<Node> parent, CharSize size, int order) {
    return BattleManager::instance->SpawnIceHardEfItem(pos, parent, 1, size, order);
}

void BattleLinks::DespawnIceBlock(Ref<Node> block) {
    BattleManager::DespawnIceHardEfItem(block);
}

// The number is set before the fighter is handed over, and the counter moves on each time so that
// fighters get different numbers. Without a minimap the fighter keeps the number it had.
void BattleLinks::AddToMiniMap(Ref<CharBase> fighter) {
    const Ref<MiniMapManager> miniMap = MiniMapManager::instance;
    if (!miniMap) return;
    fighter->stageUniqueNum = miniMap->currStageUniqueNum++;
    miniMap->AddCharToMiniMap(fighter);
}

void BattleLinks::RemoveFromMiniMap(Ref<CharBase> fighter) {
    if (MiniMapManager::instance) MiniMapManager::instance->RemoveCharToMiniMap(fighter);
}

void BattleLinks::ShowClash(Ref<CharBase> fighter) {
    if (MiniMapManager::instance) MiniMapManager::instance->ShowClashEnemyEff(fighter);
}

void BattleLinks::ShowBossHp(double current, double total) {
    if (StageBossAppear::instance) StageBossAppear::instance->UpdateHp(current, total);
}

void BattleLinks::HideBossBanner() {
    if (StageBossAppear::instance) StageBossAppear::instance->DestroyMe();
}

void BattleLinks::OnUnitLeavesSide(Ref<CharBase> fighter) {
    BattleManager::instance->NotifyUnitDieForRegen(fighter);
}

void BattleLinks::OnFighterDies(Ref<CharBase> fighter) {
    if (PuzzleManager::instance) PuzzleManager::instance->DieUnitInfo(fighter->IsUnit(), fighter);
}

void BattleLinks::HandOverStatistics(const BattleStasInfo& statistics) {
    BattleManager::instance->UpdateBattleStas(BattleManager::instance->BattleType, statistics);
}

void BattleLinks::OnCampFalls(bool isUnit) {
    if (MyCameraShake::instance) MyCameraShake::instance->EndShake();
    // Only an enemy camp can be followed by another wave. When the player's camp falls the battle
    // is over, whatever waves are left.
    if (!isUnit && IsAnotherWaveToCome()) return;

    BattleManager::instance->IsBattleDone = true;
    if (const Ref<PuzzleManager> puzzle = PuzzleManager::instance) {
        puzzle->StopBattleRoutines();
        puzzle->FreezeGoldLabel();
        puzzle->IsCameraSlowMotion = true;
    }
    if (const Ref<BattleCamera> camera = BattleCamera::instance) {
        Scheduler::Run(isUnit ? camera->_CameraBattleFail() : camera->_CameraBattleClear());
    }
}

// The order of the tests decides the result: a lost camp of the player's comes first, then a PvP
// win, and a stage is cleared only when no wave is left.
void BattleLinks::OnCampHasFallen(bool isUnit) {
    BattleManager& battle = *BattleManager::instance;
    // A battle has one result, though both camps may fall.
    if (!battle.IsStageOrPvP() || !battle.isReady) return;
    if (isUnit) return battle.LoseBattle();
    if (battle.IsPvP()) return battle.OnPvPWin();
    if (!IsAnotherWaveToCome()) return battle.OnStageClear();
    // The spawning routine of the old wave has to end before the index moves, or it could run on
    // into the new wave. LoadWave comes last, once the index points at the wave to load.
    Scheduler::Stop(MyStrings::SpawnStage);
    ++battle.CurrWaveIndex;
    battle.LoadWave();
}

}  // namespace velmora
