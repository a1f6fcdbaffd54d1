/*
 * Fills the pause panel for a stage or a PvP match and carries out its buttons. Resuming is handed
 * to PuzzleManager, while leaving and retrying both stop the battle's routines, lose the battle
 * and only then lift the pause. Retry does its second half in a routine, after the scene
 * transition has had its time. The sound buttons write the stored options and redraw the icons
 * from them.
 */
#include "battle/flow/stage_pause.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/flow/camp_atk_manager.h"
#include "battle/units/buff_cache_manager.h"
#include "core/popups/popup.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_info_manager.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "puzzle/puzzle_manager.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

int Toggled(int volume) {
    // Any volume other than zero counts as on, so a click turns it off; from zero it goes straight
    // to High.
    return static_cast<int>(volume == 0 ? SoundVolumn::High : SoundVolumn::Off);
}

/// The board stays marked as paused, so that ending the battle opens no result screen.
void BeginLeaving() {
    PlayClick();
    Time::SetScale(1);
    PuzzleManager::instance->StopBattleRoutines();
}

}  // namespace

VELMORA_COMPONENT(StagePause, stageContentsObj, pvpContentsObj, stageLabel, difficultyLabel, getCapsuleCntLabel,
                  getGoldLabel, channelNameLabel, bgmSprite, effectSoundSprite, GoMenu, Retry, OnResumeButtonClick,
                  OnBgmOnOffButtonClick, OnEffectSoundOnOffButtonClick);

void StagePause::InitStagePause() {
    const bool isPvP = BattleManager::instance->IsPvP();
    stageContentsObj->SetActive(!isPvP);
    pvpContentsObj->SetActive(isPvP);
    if (isPvP) {
        channelNameLabel->SetText(Tr("UIEtc/PvP_Channel_" + EnumName(GameData::instance->CurrPvPChannelId)));
    } else {
        ShowStage();
    }
    ShowSoundOptions();
    PopIn(NodeRef());
}

void StagePause::ShowStage() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    // Chapter and number are looked up from the profile's current stage, so the profile must still
    // point at the stage being played.
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(profile.CurrStage);
    stageLabel->SetText(Format("{0}-{1}", stage.Chapter, stage.ChapterStageNum));
    ShowDifficulty(*difficultyLabel, StageInfoManager::instance->CurrDifficultyType());

    const HaveCapsule& held = profile.HaveCapsuleCnt;
    getCapsuleCntLabel->SetText(
        Format("x{0}", held.NormalCapsuleCnt + held.RareCapsuleCnt + held.SRareCapsuleCnt + held.URareCapsuleCnt));
    // Gold gained since the stage began: 1500 now and 1200 at the start show 300.
    getGoldLabel->SetText(std::to_string(profile.Gold - PuzzleManager::instance->GetStageStartGoldValue));
}

void StagePause::ShowSoundOptions() {
    bgmSprite->SetSprite(PPManager::GetOptionBgmVolumn() != 0 ? "ico_bgm_on" : "ico_bgm_off");
    effectSoundSprite->SetSprite(PPManager::GetOptionBattleSfxVolumn() != 0 ? "ico_se_on" : "ico_se_off");
}

void StagePause::OnBgmOnOffButtonClick() {
    PlayClick();
    PPManager::SetOptionBgmVolumn(Toggled(PPManager::GetOptionBgmVolumn()));
    PPManager::Flush();
    ShowSoundOptions();
}

void StagePause::OnEffectSoundOnOffButtonClick() {
    PlayClick();
    // One button governs battle and interface sounds. The new value is derived from the battle
    // volume alone and written to both, so they agree after a click even if they differed before.
    const int volume = Toggled(PPManager::GetOptionBattleSfxVolumn());
    PPManager::SetOptionBattleSfxVolumn(volume);
    PPManager::SetOptionUISfxVolumn(volume);
    ShowSoundOptions();
}

void StagePause::OnResumeButtonClick() {
    PuzzleManager::instance->ReleaseStagePause();
}

void StagePause::GoMenu() {
    BeginLeaving();
    BattleManager::instance->LoseBattle();
    MenuManager::instance->ReturnFromBattle();
    // Lifted only after LoseBattle, since the pause mark is what keeps the result screen from
    // opening.
    PuzzleManager::instance->IsPause = false;
    // BeginLeaving put the time scale to 1, so the speed held by PuzzleManager is applied again.
    BattleManager::instance->ChangeBattleSpeed(PuzzleManager::instance->Speed);
    SetActive(false);
}

void StagePause::Retry() {
    BeginLeaving();
    BattleSceneWarp::instance->Init();
    CampAtkManager::instance->IsCoolTime = false;
    // The panel stays active until RetrySoon hides it, once the new battle has started.
    Scheduler::Run(RetrySoon());
}

Routine StagePause::RetrySoon() {
    co_await Seconds(kTransitionSeconds);
    BattleManager& battle = *BattleManager::instance;
    battle.LoseBattle();
    // Cleared between the two battles, so the new one does not start with total stats cached in
    // the old one.
    BuffCacheManager::instance->StatUtils_Clear_GetTotalStat();
    battle.StartStageBattle();
    // As in GoMenu, the old battle has to be lost before the pause is lifted; here the new one is
    // started under the pause as well.
    PuzzleManager::instance->IsPause = false;
    battle.ChangeBattleSpeed(PuzzleManager::instance->Speed);
    SetActive(false);
    PlayMusicAfter(BgmType::Stage, kStageMusicDelay);
}

}  // namespace velmora
