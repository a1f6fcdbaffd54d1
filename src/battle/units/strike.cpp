/*
 * Carries a plain attack or a skill item from its sender to those it reaches. For an attack,
 * KeepOrFindTarget picks the target and Attack builds the Blow; for a skill, SkillTargets gathers
 * the list and ApplySkill hands the item to one target, through the handler that its type calls
 * for. Sides come from the strike's own isUnit and not from the sender, but team buffs, curses and
 * the critical chance of skills are read from the sender at the moment of the hit.
 */
#include "battle/units/strike.h"

#include "battle/units/battle_field.h"
#include "battle/units/char_base.h"
#include "battle/units/damage_rules.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"

namespace velmora {
namespace {

// The field searches for enemies of the side it is given, so passing the opposite side finds the
// sender's own.
FighterList FindAllies(const Strike& strike, const SkillItem& item, float reach) {
    BattleField& field = BattleField::Current();
    if (item.RangeType != AtkRangeType::Single) {
        return field.GetRangeEnemyCharList(!strike.isUnit, strike.position, reach, false, false);
    }
    const Ref<CharBase> nearest = field.GetNearestEnemyChar(!strike.isUnit, strike.position, reach, false);
    // The sender gets the item even when no ally is near.
    return nearest ? FighterList{nearest, strike.sender} : FighterList{strike.sender};
}

FighterList FindEnemies(const Strike& strike, const SkillItem& item, float reach) {
    BattleField& field = BattleField::Current();
    const bool isBlockable = SkillUtils::IsShieldBlockedSkill(item.SkillType);
    if (item.RangeType != AtkRangeType::Single) {
        return field.GetRangeEnemyCharList(strike.isUnit, strike.position, reach, true, isBlockable);
    }
    const Ref<CharBase> nearest = field.GetNearestEnemyChar(strike.isUnit, strike.position, reach, true);
    if (!nearest) return {};
    // A shielded nearest enemy uses up a blockable skill: the immunity text appears over it and
    // the list stays empty, with no search for the next enemy behind it.
    if (!isBlockable || !SkillUtils::IsUsingSkill(nearest->skillApplyInfoList(), SkillType::MagShield))
        return {nearest};
    field.SpawnFontEffect(MyStrings::immunity_ef, nearest->GetBuffPos());
    return {};
}

FighterList FindNamed(const Strike& strike, const SkillItem& item, float reach) {
    switch (item.SkillTarget) {
        case TargetType::User:
        case TargetType::Me: return {strike.sender};
        case TargetType::Ally:
        case TargetType::AllyAll: return FindAllies(strike, item, reach);
        case TargetType::Enemy:
        case TargetType::EnemyAll: return FindEnemies(strike, item, reach);
        // An item for any other target, such as Camp, reaches nobody.
        default: return {};
    }
}

void HitWithSkill(const Strike& strike, const SkillItem& item, CharBase& target) {
    // A copied attack can be critical only when a bullet delivers it.
    const bool canBeCritical = strike.isBullet || item.SkillType != SkillType::AtkCopy;
    // Uses the sender's present chance, whereas Attack uses the one in `stat`, which for a bullet
    // dates from the shot.
    const bool isCritical = canBeCritical && SkillUtils::IsCanUseCritical(strike.sender->currCharStat().CriPercent);
    target.OnHit({strike.sender, strike.info, strike.stat, strike.objectId, strike.position, item.SkillType,
                  item.SkillValue, isCritical});
}

}  // namespace

Ref<CharBase> Strike::KeepOrFindTarget(Ref<CharBase> aimedAt, Vec3 point, float range) const {
    // Its pool may have taken it back since, or even sent it out again for the other side.
    const bool isStillEnemy = aimedAt && aimedAt->IsActiveAndEnabled() && aimedAt->IsUnit() != isUnit;
    if (isStillEnemy && BattleField::IsEnemyCharBaseInDamageRange(point, aimedAt, range)) return aimedAt;
    return BattleField::Current().GetNearestEnemyChar(isUnit, point, range, true);
}

void Strike::Attack(CharBase& target, bool isTaunted) const {
    Blow blow{sender, info, stat, objectId, position};
    // A camp's team protects it from bullets only.
    const double decrease = target.IsCamp() && !isBullet ? 0 : target.TeamBuffs().damageDecrease;
    // Changes only the blow's own copy of the stats, so the same strike can hit further targets
    // without the buffs piling up.
    blow.atkerCharStat.Atk =
        TeamBuffedAtk(stat.Atk, sender->TeamBuffs().bossAddDamage, target.charInfo().IsBoss, decrease);
    if (!isTaunted && SkillUtils::IsUsingSkill(sender->skillApplyInfoList(), SkillType::Curse)) {
        blow.skillType = SkillType::Curse;
    }
    blow.isCritical = SkillUtils::IsCanUseCritical(stat.CriPercent);
    target.OnHit(blow);
}

FighterList Strike::SkillTargets(const SkillItem& item, Vec3 point, float reach) const {
    FighterList targets = FindNamed(*this, item, reach);
    // The search started from `position`, but reach is measured from `point`, so someone near the
    // first and far from the second drops out here. The test serves allies too, despite its name.
    std::erase_if(targets, [&](Ref<CharBase> target) {
        return target != sender && !BattleField::IsEnemyCharBaseInDamageRange(point, target, reach);
    });
    return targets;
}

// The first matching branch wins, so a type that fits several groups is handled by the earliest.
// Moving a branch can change which handler the target gets.
void Strike::ApplySkill(const SkillItem& item, CharBase& target) const {
    const SkillType type = item.SkillType;
    if (SkillUtils::IsStatSkill(type)) {
        target.OnStatSkill(item);
    } else if (SkillUtils::IsDamageSkill(type)) {
        // A damage skill that lands on the sender's own side does nothing.
        if (target.IsUnit() != isUnit) HitWithSkill(*this, item, target);
    } else if (type == SkillType::PerfectHit || type == SkillType::OneKill || type == SkillType::AtkCopy) {
        HitWithSkill(*this, item, target);
    } else if (SkillUtils::IsOnePassSkill(type)) {
        // Blood does both: it hits like an attack and then takes its one-pass effect.
        if (type == SkillType::Blood) HitWithSkill(*this, item, target);
        target.OnOnePassSkill(info, item, objectId);
    } else {
        target.OnContinueSkill(sender, item);
    }
}

}  // namespace velmora
