/*
 * Fills the banner's two labels for a stage or a PvP battle and hands the delayed start sound to
 * the scheduler.
 */
#include "battle/flow/stage_start_effect.h"

#include "battle/flow/battle_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "player/game_data.h"

namespace velmora {

VELMORA_COMPONENT(StageStartEffect, stageNumLabel, stageLabel);

void StageStartEffect::SetStageStartEffect(const std::string& stageText) {
    constexpr float kSoundDelay = 0.8f;
    const bool isPvP = BattleManager::instance->IsPvP();
    stageLabel->SetText(Tr(isPvP ? "UIEtc/PvP_Channel_Title" : "UIBattle/LBL_StagePlate"));
    // The channel's enum name completes the text key, so a renamed channel needs its text renamed
    // too. In PvP stageText goes unused.
    stageNumLabel->SetText(isPvP ? Tr("UIEtc/PvP_Channel_" + EnumName(GameData::instance->CurrPvPChannelId))
                                 : stageText);
    Scheduler::Run(SoundManager::instance->_DelayedPlayUISFX(UISoundType::sfx_battle_start_1, kSoundDelay));
}

}  // namespace velmora
