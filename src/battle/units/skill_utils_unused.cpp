/*
 * Tests lists of active effects against small fixed sets of kinds, asking SkillUtils::IsUsingSkill
 * for each kind in turn.
 */
#include "battle/units/skill_utils_unused.h"

namespace velmora::SkillUtilsUnused {
namespace {

bool IsUsingAny(const SkillApplyList& list, std::initializer_list<SkillType> types) {
    return std::ranges::any_of(types, [&list](SkillType type) { return SkillUtils::IsUsingSkill(list, type); });
}

}  // namespace

AtkPosType GetEffSkillPos(SkillType type) {
    // Differs from the set in SkillUtils::IsCenterPos: Damage and SplashDamage are only there,
    // Clone, Revive, AllImmunity and OneKill only here.
    const auto atFeet = {Hold,   Poison,   AllImmunity, PhyShield, MagShield, AtkCopy,         Clone,
                         Revive, Teleport, Heal,        Blood,     OneKill,   PhyShieldRemove, MagShieldRemove};
    return std::ranges::count(atFeet, type) > 0 ? AtkPosType::CurrPos : AtkPosType::SkillPos;
}

bool IsUsingStopAllAtkSkill(const SkillApplyList& list) {
    return IsUsingAny(list, {Stun, KnockBack});
}

bool IsUsingRemoveDebuffSkill(const SkillApplyList& list) {
    return IsUsingAny(list, {AllImmunity, PhyShieldRemove, MagShieldRemove});
}

bool IsUsingInvincibleIgnoreSkill(const SkillApplyList& list) {
    // Repeats the set of SkillUtils::IsInvincibleIgnoreSkill; a change to one does not reach the
    // other.
    return IsUsingAny(list, {AllImmunity, PhyShield, MagShield, Heal});
}

}  // namespace velmora::SkillUtilsUnused
