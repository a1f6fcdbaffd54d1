// Runs the player's five spells: their sounds, their effects on screen and the time for which each lasts.
// The freeze acts by itself; the others act when their effect (ItemBase) reaches its hit event.
#pragma once

#include <set>

#include "battle/units/battle_type.h"
#include "engine/base/math.h"
#include "engine/routine/routine.h"

namespace velmora {

class BattleManager;

class SpellCaster {
public:
    explicit SpellCaster(BattleManager& battle) : _battle(battle) {}

    void Cast(UserSkillType type);
    /// Never true of the meteor.
    bool IsRunning(UserSkillType type) const { return _running.contains(type); }
    /// A new battle's fighters start neither frozen nor invincible.
    void ResetForBattle();

    void HitMeteoSkill(Vec3 pos);
    void InvincibleSkill();
    void HealSkill();
    void FearSkill();

private:
    Routine Meteor();
    Routine Freeze();
    Routine ScreenSpell(UserSkillType type);

    BattleManager& _battle;
    std::set<UserSkillType> _running;
};

}  // namespace velmora
