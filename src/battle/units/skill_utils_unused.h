// Questions about skill kinds that nothing asks. Whether one kind is active is SkillUtils::IsUsingSkill.
#pragma once

#include "battle/units/char_stat.h"
#include "battle/units/skill_utils.h"

namespace velmora::SkillUtilsUnused {

using enum SkillType;

// IsUsingStopAllAtkSkill repeats this pair for a whole list, so both need the same change.
constexpr bool IsStopAllAtkSkill(SkillType type) {
    return type == Stun || type == KnockBack;
}
// Whatever stops attacks also stops movement; Hold stops movement alone. These are the same three
// kinds as in SkillUtils::IsUsingStopMoveSkill.
constexpr bool IsStopMoveSkill(SkillType type) {
    return IsStopAllAtkSkill(type) || type == Hold;
}
// Stun and KnockBack are not counted here, although they stop attacks.
constexpr bool IsStopSkillSkill(SkillType type) {
    return type == Silence;
}
constexpr bool IsMoveSwitchSkill(SkillType type) {
    return type == Fear;
}
constexpr bool IsInvincibleSkill(SkillType type) {
    return type == Invincible;
}
constexpr bool IsCurseSkill(SkillType type) {
    return type == Curse;
}
constexpr bool IsConfusionSkill(SkillType type) {
    return type == Confusion;
}
constexpr bool IsReflectSkill(SkillType type) {
    return type == Reflect;
}
constexpr bool IsPhyShieldSkill(SkillType type) {
    return type == PhyShield;
}
constexpr bool IsMagShieldSkill(SkillType type) {
    return type == MagShield;
}
constexpr bool IsBloodSkill(SkillType type) {
    return type == Blood;
}
constexpr bool IsPoisonSkill(SkillType type) {
    return type == Poison;
}

AtkPosType GetEffSkillPos(SkillType type);
bool IsUsingStopAllAtkSkill(const SkillApplyList& list);
bool IsUsingRemoveDebuffSkill(const SkillApplyList& list);
bool IsUsingInvincibleIgnoreSkill(const SkillApplyList& list);
// Only the extra damage of a critical hit, with CriDamage in percent: Atk 200 and CriDamage 150
// give 300. CharStat::CriAtk, as StatUtils fills it, also includes the plain hit.
inline double GetCriDamage(const CharStat& stat) {
    return stat.Atk * stat.CriDamage * 0.01;
}

}  // namespace velmora::SkillUtilsUnused
