/*
 * Sells steps of a higher mana ceiling during a battle. The bought step lives in
 * PuzzleManager::maxUpStep and the mana in the user's data, so this widget remembers just the step
 * it last drew. A purchase takes the mana, raises the step, refreshes counters and decks, and then
 * redraws the button through CheckMPMaxUp, which changes only what differs from its last call.
 */
#include "puzzle/max_mp_level_up.h"

#include "battle/flow/battle_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/puzzle_utils.h"
#include "puzzle/summon_decks.h"
#include "puzzle/widget_effects.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Real steps start at 0, so this value makes the next CheckMPMaxUp write both labels.
constexpr int kNoStep = -1;

bool IsLastStep(int step) {
    return step >= CommonTable::instance->MaxMPStep;
}

bool CanBuy(int step) {
    return !IsLastStep(step) && GameData::instance->userInfo.MP >= PuzzleUtils::GetCurrentNeedMaxMP(step);
}

}  // namespace

VELMORA_COMPONENT(MAXMPLevelUp, labelMaxUp, labelNeedMaxCnt, imgMpSmall, coverSprite, effGlowSprite, levelUpEffPivot,
                  LevelUPMaxMP);

void MAXMPLevelUp::InitMPMaxUp() {
    PuzzleManager::instance->maxUpStep = 0;
    _shownStep = kNoStep;
    // Setting the look first means CheckMPMaxUp finds no change, so a battle that starts with
    // enough mana plays no charge sound.
    ShowAble(CanBuy(0));
    CheckMPMaxUp();
}

void MAXMPLevelUp::LevelUPMaxMP() {
    PuzzleManager& puzzle = *PuzzleManager::instance;
    if (BattleManager::instance->IsBattleDone || puzzle.IsNoMoreMoves || !CanBuy(puzzle.maxUpStep)) return;

    ReplayEffect(*levelUpEffPivot);
    // The price is read before the increment: the first purchase pays the price of step 0 and
    // leaves maxUpStep at 1.
    GameData::instance->userInfo.MP -= PuzzleUtils::GetCurrentNeedMaxMP(puzzle.maxUpStep++);
    puzzle.UpdateGameMoneyLabel();
    puzzle.Decks().CheckAbleChar();
    CheckMPMaxUp();
    PlayUiSound(UISoundType::sfx_Match3_ManaUp);
}

void MAXMPLevelUp::CheckMPMaxUp() {
    const int step = PuzzleManager::instance->maxUpStep;
    if (std::exchange(_shownStep, step) != step) {
        const std::string max = Tr("UIBattle/LBL_Max");
        labelMaxUp->SetText(IsLastStep(step) ? max : Tr("UIBattle/LBL_MaxUp"));
        labelNeedMaxCnt->SetText(IsLastStep(step) ? max : ToText(PuzzleUtils::GetCurrentNeedMaxMP(step)));
    }

    // The cover doubles as the stored state: it is active while the button can't be bought.
    const bool isAble = CanBuy(step), wasAble = !coverSprite->ActiveSelf();
    if (isAble == wasAble) return;
    ShowAble(isAble);
    if (isAble) PlayUiSound(UISoundType::sfx_mp_charge);
}

void MAXMPLevelUp::ShowAble(bool isAble) {
    CommonData::ChangeLabel(labelMaxUp, LabelSize::Normal, isAble ? LabelType::Normal : LabelType::Disable, true);
    CommonData::ChangeLabel(labelNeedMaxCnt, LabelSize::Small, isAble ? LabelType::Mana : LabelType::Disable, true);
    imgMpSmall->SetSprite(isAble ? "ico_manastone" : "ico_manastone_d");
    coverSprite->SetActive(!isAble);
    effGlowSprite->SetActive(isAble);
    SetPulsing(*effGlowSprite, isAble);
    SetPulsing(labelMaxUp->GetNode(), isAble);
}

}  // namespace velmora
