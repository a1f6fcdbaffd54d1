/*
 * Charges a bar from 0 to 1 and lets the player's camp attack once it is full. Init empties the
 * bar, sets its rate and raises IsCoolTime; OnUpdate fills it and lowers the flag at the top. A
 * press is accepted only while the flag is down, and calls Init to start over.
 */
#include "battle/flow/camp_atk_manager.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/char_base.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/widget_tween.h"
#include "puzzle/puzzle_manager.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {

VELMORA_COMPONENT(CampAtkManager, coolTimeSlider, coverCoolTimeSlider, shotLabel, effGlowSprite, shotEffPivot,
                  OnCampAtkButtonClick);

void CampAtkManager::Init() {
    ReadyCampAtk();
    // Research shortens the cooldown: 10 seconds less 2 give a rate of 0.125. It is read at every
    // Init, so new research counts from the next cooldown on.
    const double research = LabBuffTable::ValueOf(research::kCampCoolTime);
    _campAtkCoolTimeSpeed = CooldownRate(CommonTable::instance->InitCampAtkCoolTime - research);
    IsCoolTime = true;
}

void CampAtkManager::ReadyCampAtk() {
    ShowCharge(0);
    ShowReady(false);
}

void CampAtkManager::OnCampAtkButtonClick() {
    if (BattleManager::instance->IsBattleDone || PuzzleManager::instance->IsLoading || IsCoolTime) return;
    PlayClick();
    ShowShotEff();
    // Restarts the cooldown before the camp is looked up, so a press uses up the charge even when
    // there is no camp.
    Init();
    if (const Ref<CharBase> camp = BattleManager::instance->GetMyCamp(true)) camp->SetAtk();
}

void CampAtkManager::OnUpdate() {
    if (Time::Scale() == 0 || !BattleManager::instance) return;
    // The end of the battle halts the charging; presses stay refused by their own IsBattleDone
    // test.
    if (BattleManager::instance->IsBattleDone) IsCoolTime = false;
    if (!IsCoolTime || PuzzleManager::instance->IsLoading) return;

    // At rate 0.1 and speed 2, a frame of 0.05 seconds adds 0.01.
    ShowCharge(coolTimeSlider->Value() + _campAtkCoolTimeSpeed * Time::Delta() * PuzzleManager::instance->Speed);
    if (coolTimeSlider->Value() < 1) return;
    IsCoolTime = false;
    ShowReady(true);
    PlayBattleSound(SfxType::sfx_spell);
}

void CampAtkManager::ShowCharge(float charge) {
    coolTimeSlider->SetValue(charge);
    // Reads the slider back rather than using the argument, so the cover is the rest of what the
    // bar really holds: 0.75 for 0.25.
    coverCoolTimeSlider->fillAmount = 1 - coolTimeSlider->Value();
}

void CampAtkManager::ShowReady(bool isReady) {
    coolTimeSlider->SetActive(!isReady);
    shotLabel->SetActive(isReady);
    effGlowSprite->SetActive(isReady);
}

void CampAtkManager::ShowShotEff() {
    shotEffPivot->SetActive(true);
    WidgetTween::RestartAll(*shotEffPivot);
}

}  // namespace velmora
