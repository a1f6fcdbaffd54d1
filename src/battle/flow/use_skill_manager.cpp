/*
 * Runs the spell bar: it checks and charges a cast, starts the spell in the battle, and keeps
 * prices, looks and cooldowns in step. All buttons share one price, which depends on the number of
 * casts since the last reset. Looks are worked out from skill points and cooldowns, so
 * CheckUseAbleButton must run after either changes.
 */
#include "battle/flow/use_skill_manager.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/use_skill_button.h"
#include "core/list_helper.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "tables/common_table.h"

namespace velmora {

using Look = UseSkillButton::Look;

VELMORA_COMPONENT(UseSkillManager, listSkillButton);

void UseSkillManager::InitUseSkill() {
    if (BattleManager::instance->IsPvP()) return;
    // Cooldowns and the cast count are cleared first because looks and prices are derived from
    // them. CheckExistSkill then sets owned spells to Locked, and the silent check raises the
    // affordable ones to Usable.
    EmptyCoolTime();
    _castCount = 0;
    ShowNeedCash();
    CheckExistSkill();
    CheckUseAbleButton(false);
}

int UseSkillManager::Price() const {
    return SpellPrice(CommonTable::instance->MeteoCash, _castCount);
}

bool UseSkillManager::CanPay() const {
    return GameData::instance->userInfo.SP >= static_cast<float>(Price());
}

void UseSkillManager::UseSkill(UserSkillType type) {
    BattleManager& battle = *BattleManager::instance;
    if (PuzzleManager::instance->IsLoading || battle.IsBattleDone || battle.Spells().IsRunning(type)) return;
    const Ref<UseSkillButton>* found = ListHelper::FindBy(listSkillButton, &UseSkillButton::skillButtonType, type);
    if (!found) return;
    UseSkillButton& button = **found;
    if (!button.IsOwned() || button.IsCooling() || !CanPay()) return;

    // The price must be taken before the count goes up, or the player would pay for the next cast.
    // The cooldown starts before the looks are checked, so this button turns Locked even if
    // another cast is affordable.
    GameData::instance->userInfo.SP -= static_cast<float>(Price());
    ++_castCount;
    button.StartCooldown();
    ShowNeedCash();
    PuzzleManager::instance->UpdateGameMoneyLabel();
    CheckUseAbleButton(true);
    RunUserSkill(type);
}

void UseSkillManager::RunUserSkill(UserSkillType type) {
    BattleManager& battle = *BattleManager::instance;
    if (battle.IsBattleDone) return;
    // Tested here again because this function can be called without UseSkill. A spell still
    // running is not started twice, but the click sounds either way.
    if (!battle.Spells().IsRunning(type)) battle._StartUserSkillItem(type);
    PlayClick();
}

void UseSkillManager::CheckUseAbleButton(bool isWithSound) {
    bool isAnyNewlyUsable = false;
    for (const auto& button : listSkillButton) {
        if (!button->IsOwned()) continue;
        const Look look = CanPay() && !button->IsCooling() ? Look::Usable : Look::Locked;
        // Skipping an unchanged look keeps the icon's pulse from starting over on each check.
        if (look == button->GetLook()) continue;
        button->SetLook(look);
        isAnyNewlyUsable |= look == Look::Usable;
    }
    // Several spells becoming usable in one check share a single sound.
    if (isAnyNewlyUsable && isWithSound) PlayBattleSound(SfxType::sfx_spell);
}

void UseSkillManager::ShowNeedCash() {
    for (const auto& button : listSkillButton) button->ShowPrice(Price());
}

void UseSkillManager::CheckExistSkill() {
    for (const auto& button : listSkillButton) button->SetLook(button->IsOwned() ? Look::Locked : Look::NotOwned);
}

void UseSkillManager::EmptyCoolTime() {
    for (const auto& button : listSkillButton) button->ResetCooldown(0);
}

void UseSkillManager::FillCoolTime() {
    for (const auto& button : listSkillButton) button->ResetCooldown(1);
}

void UseSkillManager::OnUpdate() {
    const Ref<BattleManager> battle = BattleManager::instance;
    if (Time::Scale() == 0 || !battle || battle->IsBattleDone || PuzzleManager::instance->IsLoading) return;
    for (const auto& button : listSkillButton) {
        // Cooldowns follow the puzzle's speed: at Speed 2, a frame of 0.02 seconds takes off 0.04.
        if (button->Cool(Time::Delta() * PuzzleManager::instance->Speed)) CheckUseAbleButton(true);
    }
}

}  // namespace velmora
