// What a fighter does when its attack or skill animation reaches a hit.
#include "battle/units/battle_field.h"
#include "battle/units/battle_links.h"
#include "battle/units/built_in_skills.h"
#include "battle/units/char_base.h"
#include "battle/units/figure_names.h"
#include "battle/units/skill_utils.h"
#include "battle/units/strike.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "tables/camp_upgrade_table.h"

namespace velmora {
namespace {

constexpr float kVolleyInterval = 0.1f;

// Built anew for each hit, so that side, stats and position are those of the moment the animation
// lands.
Strike StrikeOf(CharBase& fighter) {
    return {&fighter,          fighter.IsUnit(), fighter.charInfo(), fighter.currCharStat(), fighter.gd_Char().objectId,
            fighter.Position()};
}

/// A bullet that plays on the ground starts on the front lane, so that it covers all of them.
Vec3 GroundUnder(const CharBase& target) {
    return {target.Position().x, BattleLinks::MinBottomLanePosY(), target.Position().z};
}

}  // namespace

// The state decides what a hit does, not the name of the event, so an event that arrives in any
// other state does nothing.
void CharBase::HitEnemy() {
    if (State() == FSM_State::AtkState) return _charInfo.HasBullet ? Shoot() : StrikeByHand();
    if (State() != FSM_State::SkillState) return;
    if (_currSkillInfo.HasBullet) return ShootSkill();
    for (const SkillItem& item : _currSkillInfo.SkillItemList) {
        // Only this item is passed over; the other items of the same skill still apply.
        if (SkillUtils::IsStealthTeleportSkill(item.SkillType)) continue;
        UseSkillItem(item, _currSkillInfo.AtkPosType, _currSkillInfo.AtkRange);
    }
}

void CharBase::StrikeByHand() {
    const Strike strike = StrikeOf(*this);
    const Vec3 point = GetAtkPos();
    const float range = _stats.curr.DamageRange;
    if (const Ref<CharBase> taunter = _mind.Taunter()) {
        // A taunt outranks both the area attack and the usual target. If the taunter is out of
        // range the blow is lost and nobody else is struck.
        if (Field().GetSpecificEnemyInRange(_isUnit, taunter, point, range)) strike.Attack(*taunter, true);
    } else if (_charInfo.AtkRangeType == AtkRangeType::Range) {
        for (const Ref<CharBase>& target : Field().GetRangeEnemyCharList(_isUnit, point, range, true, false)) {
            strike.Attack(*target);
        }
    } else {
        // The target stays in the mind even when the next test finds it out of range and the blow
        // hits nothing.
        const Ref<CharBase> target = _mind.target = strike.KeepOrFindTarget(_mind.target, point, range);
        if (BattleField::IsEnemyCharBaseInDamageRange(point, target, range)) strike.Attack(*target);
    }
}

void CharBase::Shoot() {
    const BulletType type = _charInfo.BulletType;
    // Only these three types need a target. Any other bullet is fired without one, even when no
    // enemy is near.
    if (type != BulletType::Missile && type != BulletType::TweenMissile && type != BulletType::Spawn) {
        return Fire({}, GetBulletPos(), false);
    }
    const bool isCampShot = IsCamp() && type == BulletType::TweenMissile;
    // A camp's homing shot measures its range from the muzzle, other shots from the fighter's
    // feet. If nobody is in range, the remembered target is cleared and no bullet leaves.
    const Ref<CharBase> target = _mind.target =
        Field().GetNearestEnemyChar(_isUnit, isCampShot ? GetBulletPos() : Position(), _stats.curr.AtkRange, true);
    if (!target) return;
    // Only the player's camp fires the skill bullet, and only from kCampSkillLevel on.
    const bool isSkill = isCampShot && _isUnit && CampUpgradeTable::instance->GetCurrentCampLevel() >= kCampSkillLevel;
    Fire(target, type == BulletType::Spawn ? GroundUnder(*target) : GetBulletPos(), isSkill);
}

void CharBase::UseSkillItem(const SkillItem& item, AtkPosType atkPosType, float atkRange) {
    const Strike strike = StrikeOf(*this);
    // The two ranges add up: a skill range of 4 and an item range of 2 reach 6.
    for (const Ref<CharBase>& target : strike.SkillTargets(item, GetSkillAtkPos(atkPosType), atkRange + item.Range)) {
        strike.ApplySkill(item, *target);
        if (item.SkillType == SkillType::AtkCopy) {
            // The copied attack belongs to this fighter, not to the target, so its end is timed
            // here. A duration of 6 at speed 2 ends after 3 seconds.
            Invoke("DelayedOnAtkCopy", item.SkillDuration / _newMoveSpeed, [this] { DelayedOnAtkCopy(); });
        }
    }
}

void CharBase::ShootSkill() {
    const BulletType type = _currSkillInfo.BulletType;
    if (type != BulletType::Missile && type != BulletType::Spawn) {
        if (_animCharId != MyStrings::eggfry) return Fire({}, GetSkillBulletPos(), true);
        // Started through Run, the volley halts in a pause and ends with the fighter.
        Run(ShootVolley());
        return;
    }
    const auto& items = _currSkillInfo.SkillItemList;
    // Only the first item is asked whether the skill is meant for the fighter itself.
    const bool isOnSelf = type == BulletType::Spawn && !items.empty() && items.front().SkillTarget == TargetType::Me;
    const Ref<CharBase> target = _mind.target =
        isOnSelf ? Ref(this) : Field().GetNearestEnemyChar(_isUnit, Position(), _currSkillInfo.AtkRange, true);
    if (!target) return;

    // This figure's bullet leaves from the muzzle even when its type is Spawn.
    if (type == BulletType::Missile || IdContains(_animCharId, {MyStrings::skunk})) {
        return Fire(target, GetSkillBulletPos(), true);
    }
    if (_animCharId == MyStrings::E_desertking) PlayBattleSound(SfxType::sfx_E_desertking);
    Fire(target, IdContains(_animCharId, {MyStrings::nudechicken}) ? GetCurrPos() : GroundUnder(*target), true);
}

Routine CharBase::ShootVolley() {
    using enum BulletAnimOpt;
    for (const BulletAnimOpt option : {move_low, move_mid, move_high}) {
        Fire({}, GetSkillBulletPos(), true, option);
        // The shots leave at 0, 0.1 and 0.2 seconds. The gap is not divided by the battle speed.
        co_await Seconds(kVolleyInterval);
    }
}

void CharBase::Fire(Ref<CharBase> target, Vec3 from, bool isSkill, BulletAnimOpt option) {
    Field().SpawnBullet(this, target, from, isSkill, option, _newScale);
}

}  // namespace velmora
