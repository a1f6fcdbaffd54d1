/*
 * Each load resets what the last battle left, darkens the screen, rebuilds the field behind it,
 * fades in and then lets the board resolve matches. Stages and PvP matches go through ResetBattle
 * and LayOutField, while a wave keeps the running battle's state and background and only aims the
 * camera again. The loads are routines, so the battle can change at each co_await.
 * _previousBattleType and _previousStageLength carry the last laid-out field from one load to the
 * next.
 */
#include "battle/flow/battle_loader.h"

#include "battle/flow/battle_bg.h"
#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_fade_in_out.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/flow/battle_spawner.h"
#include "battle/flow/camp_atk_manager.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/new_battle_enemy_char.h"
#include "battle/flow/stage_boss_appear.h"
#include "battle/flow/use_skill_manager.h"
#include "battle/units/battle_utils.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_eff.h"
#include "battle/units/skill_utils.h"
#include "engine/base/error.h"
#include "lobby/stage_info_manager.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "puzzle/puzzle_contents.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/tutorial_manager.h"
#include "tables/char_table.h"
#include "tables/pvp_channel_table.h"
#include "tables/stage_table.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

constexpr float kBattleFade = 0.2f;
constexpr float kLongFade = 0.4f;
constexpr float kWaveFade = 0.1f;
constexpr float kWaitInDark = 0.3f;
constexpr float kLongWaitInDark = 0.6f;
constexpr float kFadePoll = 0.1f;
constexpr float kClearAlpha = 0.1f;
constexpr float kStageSettleTime = 0.3f;
constexpr float kWaveSettleTime = 0.2f;
constexpr float kStartBannerDelay = 3.3f;

GD_UserInfo& Profile() {
    return GameData::instance->userInfo;
}

Routine FadeOut(float duration, float wait) {
    StageBossAppear::instance->DestroyMe();
    // The wait starts together with the fade, so it includes it: a 0.2 second fade with a 0.3
    // second wait leaves 0.1 seconds of full darkness before the field changes.
    BattleFadeInOut::instance->FadeOut(duration);
    co_await Seconds(wait);
}

// Returns once the alpha is below 0.1, a little before the tween ends, so the fighting need not
// wait for the last trace of the fade.
Routine FadeIn(float duration) {
    BattleFadeInOut::instance->FadeIn(duration);
    while (BattleFadeInOut::instance->fadeInAlpha >= kClearAlpha) co_await Seconds(kFadePoll);
}

/// The first battle waits until its tutorial has been read.
Routine PassTutorial() {
    // Despite its name, IsTutorial is true once the tutorial is behind the player; the wait below
    // ends when it turns true.
    if (Profile().IsTutorial) {
        PuzzleContents::instance->HidePuzzleContents();
        co_return;
    }
    PuzzleContents::instance->AppearPuzzleContents();
    TutorialManager::instance->InitTutorial();
    co_await Until([] { return Profile().IsTutorial; });
}

}  // namespace

void BattleLoader::LoadStage() {
    ResetBattle(BattleType::Stage);
    StageInfoManager::instance->NewStageEnemyList.clear();
    StageInfoManager::instance->SetNewStageEnemyList();
    BattleSpawner::Run(StageLoad());
}

void BattleLoader::LoadWave() {
    if (!_battle.IsBattleDone) BattleSpawner::Run(WaveLoad());
}

void BattleLoader::LoadPvP() {
    // Checked before ResetBattle, so a missing opponent leaves the field as it was.
    if (!_battle.otherPvPUserInfo) throw Error("a PvP battle needs an opponent");
    // Must come before PvPLoad, which prepares and spawns from this same opponent record.
    BlankUnknownHeroes(*_battle.otherPvPUserInfo,
                       [](const std::string& id) { return CharTable::instance->IsExistChar(id); });
    ResetBattle(BattleType::PvP);
    BattleSpawner::Run(PvPLoad());
}

void BattleLoader::ResetBattle(BattleType type) {
    // At once: during the fade, the last battle's fighters would fight on and could decide this one.
    _battle.ClearField();
    // Set before the load routine runs, because AimCamera compares it with the type of the last
    // field.
    _battle.BattleType = type;
    _battle.BattleTextLayer = BattleManager::kDefaultBattleTextLayer;
    _battle.unitSummonCount = _battle.enemySummonCount = 0;
    _battle.Spells().ResetForBattle();

    PuzzleManager::instance->ResetForBattle(type);
    UseSkillManager::instance->SetActive(type == BattleType::Stage);
    NewBattleEnemyChar::instance->SetActive(false);
    CampAtkManager::instance->ReadyCampAtk();
    MiniMapManager::instance->ResetForBattle();
}

Routine BattleLoader::StageLoad() {
    co_await Until([] { return Pool_Eff::instance && Pool_Eff::instance->isReady; });
    co_await FadeOut(kBattleFade, kWaitInDark);
    co_await EmptyField();

    const StageInfo stage = StageTable::instance->GetStageInfo(Profile().CurrStage);
    _battle.WaveInfoList = WaveTable::instance->GetWaveInfoListByStage(stage.StageNum);
    // ShowWave and CurrentWave both read this index, and a retry would otherwise begin at the wave
    // where the last attempt ended.
    _battle.CurrWaveIndex = 0;
    if (_battle.WaveInfoList.empty()) throw Error("stage " + stage.StageId + " has no waves");
    ShowWave();

    BattleSpawner::PrepareOwnSide();
    // Every wave of the stage is prepared here in the dark; WaveLoad prepares nothing itself.
    for (const WaveInfo& wave : _battle.WaveInfoList) BattleSpawner::PrepareWave(wave);
    LayOutField(stage.StageLength);
    BattleSpawner::SpawnPlayerCamp(true, Profile().UserId, _battle.CurrentWave().CampSpawnInfo.Camp_Lv);
    // Not awaited, because it waits for both camps and only the player's has been requested so
    // far; the enemy team is spawned further down in this same routine.
    BattleSpawner::Run(MeasureCampDistance());

    const bool isSlow = IsNeedMoreTimeStage(Profile().CurrStage);
    co_await NextFrame();
    // A slow stage stays dark for another 0.6 seconds and then fades in over 0.4 instead of 0.2.
    if (isSlow) co_await Seconds(kLongWaitInDark);
    co_await FadeIn(isSlow ? kLongFade : kBattleFade);

    BattleSpawner::StageSpawnEnemyTeam(_battle.CurrentWave());
    _battle.NotifyStageStart();
    co_await Seconds(kStageSettleTime);
    _battle.IsPuzzleReady = true;
    BattleSceneWarp::instance->Stop();

    co_await PassTutorial();
    OpenBattle();
}

// CurrWaveIndex must already point to the new wave. WaveInfoList, the battle type and the summon
// counts stay as they are.
Routine BattleLoader::WaveLoad() {
    ShowWave();
    PuzzleManager::instance->IsCameraSlowMotion = false;
    CampAtkManager::instance->ReadyCampAtk();
    co_await FadeOut(kWaveFade, kWaveFade);
    // LoadWave checked this too, but the battle may have been decided during the fade.
    if (_battle.IsBattleDone) {
        // The player's camp fell in the dark, and its death must play out.
        BattleFadeInOut::instance->FadeIn(kWaveFade);
        co_return;
    }
    co_await EmptyField();
    PuzzleManager::instance->ResetPopulation();

    const WaveInfo wave = _battle.CurrentWave();
    AimCamera(wave.StageLength);
    BattleSpawner::SpawnPlayerCamp(true, Profile().UserId, wave.CampSpawnInfo.Camp_Lv);
    BattleSpawner::Run(MeasureCampDistance());
    co_await NextFrame();
    co_await FadeIn(kWaveFade);

    BattleSpawner::StageSpawnEnemyTeam(wave);
    _battle.NotifyStageStart();
    co_await Seconds(kWaveSettleTime);
    _battle.IsPuzzleReady = true;
    PuzzleManager::instance->IsMoveChangeDeck = false;
    CampAtkManager::instance->Init();
}

Routine BattleLoader::PvPLoad() {
    co_await FadeOut(kBattleFade, kWaitInDark);
    co_await EmptyField();

    BattleSpawner::PrepareOwnSide();
    BattleSpawner::PrepareOpponent(*_battle.otherPvPUserInfo);
    LayOutField(PvPChannelTable::instance->GetPvPChannelInfo(GameData::instance->CurrPvPChannelId).StageLength);
    // PvP has no waves, so both camps are spawned here. The fighters hear of the start through
    // MeasureCampDistance, as this routine sends no notice itself.
    BattleSpawner::SpawnPlayerCamp(true, Profile().UserId, 1);
    BattleSpawner::SpawnPlayerCamp(false, _battle.otherPvPUserInfo->platformUserId, 1);
    BattleSpawner::Run(MeasureCampDistance());
    co_await NextFrame();
    co_await FadeIn(kBattleFade);

    _battle.IsPuzzleReady = true;
    BattleSceneWarp::instance->Stop();
    OpenBattle();
}

Routine BattleLoader::EmptyField() {
    // For a wave this is the first clearing. After ResetBattle it is the second, and removes
    // whatever has appeared during the fade.
    _battle.ClearField();
    SkillUtils::Instance()->ClearSkillUsingCharList();
    // Memory is freed as soon as nothing holds it, so the rest is all that a reset takes.
    if (resourceReset.IsNeedResetResources(Profile().CurrStage)) co_await NextFrame();
    BattleUtils::instance->ShuffleCharLane();
}

void BattleLoader::LayOutField(float length) {
    BattleSpawner::Run(BattleBg::instance->_StartUpdateBattleBg(length));
    // Must run before the two fields below are updated; otherwise AimCamera would compare the new
    // field with itself and never force the bounds.
    AimCamera(length);
    _previousBattleType = _battle.BattleType;
    _previousStageLength = length;
}

void BattleLoader::AimCamera(float length) {
    _battle.UpdateBattleCenterXPos();
    // The stored length comes from LayOutField only. After a stage laid out at 40, a wave of 40 is
    // no new field, while a wave of 50 forces new bounds. The initial 0 makes the first field
    // count as new.
    const bool isNewField = _previousBattleType != _battle.BattleType || _previousStageLength != length;
    BattleCamera::instance->UpdateCameraOrthoBounds(_battle.BattleType, isNewField);
    BattleCamera::instance->ResetCameraPos();
}

Routine BattleLoader::MeasureCampDistance() {
    co_await Until([this] { return _battle.GetMyCamp(true) && _battle.GetMyCamp(false); });
    const auto campX = [this](bool isUnit) { return _battle.GetMyCamp(isUnit)->GetNode().Position().x; };
    // With camps at x -20 and 20 the distance is 40, whichever side stands on the left.
    _campDistance = std::abs(campX(true) - campX(false));
    _battle.NotifyStageStart();
}

void BattleLoader::ShowWave() const {
    // The index counts from 0 and the display from 1: index 0 of three waves is shown as 1 and 3.
    PuzzleManager::instance->ShowWave(_battle.CurrWaveIndex + 1, static_cast<int>(_battle.WaveInfoList.size()));
}

void BattleLoader::OpenBattle() {
    PuzzleManager::instance->ResetStageStartEffect();
    // The sweep runs by itself, and the start banner follows 3.3 seconds after this call, whether
    // or not the sweep has ended.
    Scheduler::Run(BattleCamera::instance->_CameraMoveToEnemyCamp());
    _battle.Invoke("RunStageStartEffect", kStartBannerDelay, [] { PuzzleManager::instance->RunStageStartEffect(); });
}

}  // namespace velmora
