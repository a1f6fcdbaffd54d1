// Whom a bullet reaches when it hits.
#include "battle/units/bullet_base.h"
#include "battle/units/char_base.h"
#include "battle/units/figure_names.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"

namespace velmora {
namespace {

constexpr float kExplosionHeight = 25;
/// The apple tree's and the cactus's shots reach this much further.
constexpr float kExtendedReach = 2;

}  // namespace

Strike BulletBase::StrikeFrom(Vec3 position) const {
    return {_sender, _isUnit, _charInfo, _currCharStat, _objectId, position, true};
}

void BulletBase::HitEnemy() {
    // The sender is held by reference, not copied, and each strike is made in its name, so without
    // it the bullet deals nothing.
    if (!_sender) return;
    BattleField& field = BattleField::Current();
    if (_charInfo.IsCamp && GetBulletType() == BulletType::TweenMissile) {
        PlayBattleSound(SfxType::sfx_userskill1_4);
        field.SpawnExplosion_ef({Position().x, kExplosionHeight, Position().z});
    }
    // Only a plain shot makes the basic attack; a skill shot works through its items alone.
    if (!_isSkill) Attack();
    // A stage's enemy camp has no skill shot, so its plain ones carry its skill.
    const bool isStageCampShot = _charInfo.IsCamp && !_isUnit && field.BattleType == BattleType::Stage;
    if (!_isSkill && !isStageCampShot) return;
    for (const SkillItem& item : _currSkillInfo.SkillItemList) {
        // A skill shot passes over stealth teleport items, whereas an enemy camp's plain shot in a
        // stage applies its whole list.
        if (!_isSkill || !SkillUtils::IsStealthTeleportSkill(item.SkillType)) UseSkillItem(item);
    }
}

void BulletBase::Attack() {
    const Strike strike = StrikeFrom(Position());
    const float range = GetDamageRange();
    const Vec3 point = GetAtkPos();
    if (GetBulletType() == BulletType::PassThroughArrow) {
        // FlyThrough sets this target just before it calls HitEnemy, so a piercing shot strikes
        // one fighter at a time.
        if (_targetCharBase) strike.Attack(*_targetCharBase);
    } else if (_charInfo.AtkRangeType == AtkRangeType::Range) {
        // Candidates are gathered around the bullet, then measured again from the blow's centre:
        // the attack slot, or the bullet's own position for a camp on the unit side. The strike
        // itself still starts from the slot.
        const Vec3 centre = _isUnit && _charInfo.IsCamp ? Position() : point;
        for (const auto& target :
             BattleField::Current().GetRangeEnemyCharList(_isUnit, Position(), range, true, false)) {
            if (BattleField::IsEnemyCharBaseInDamageRange(centre, target, range)) StrikeFrom(point).Attack(*target);
        }
    } else if (_charInfo.AtkRangeType == AtkRangeType::Single) {
        // The target is settled with the plain range, and only the check below adds the extra
        // reach: a range of 5 lets the two named figures hit up to 7.
        _targetCharBase = strike.KeepOrFindTarget(_targetCharBase, point, range);
        const bool isExtended = IdContains(_charInfo.CharId, {MyStrings::E_appletree, MyStrings::E_cactus});
        if (BattleField::IsEnemyCharBaseInDamageRange(point, _targetCharBase,
                                                      range + (isExtended ? kExtendedReach : 0))) {
            strike.Attack(*_targetCharBase);
        }
    }
}

/// An item reaches twice its range.
void BulletBase::UseSkillItem(const SkillItem& item) {
    if (BattleField::Current().IsBattleDone) return;
    const Strike strike = StrikeFrom(Position());
    for (const Ref<CharBase>& target : strike.SkillTargets(item, GetAtkPos(), 2 * item.Range)) {
        // Other skills apply again with each hit, but three hits apply a stat skill once. The key
        // is the skill's type, not the item, so a second item of the same type on the same fighter
        // is passed over too.
        if (SkillUtils::IsStatSkill(item.SkillType)) {
            // Once for each fighter, however many hits the bullet deals.
            const std::pair hit{target->Id(), item.SkillType};
            if (std::ranges::count(_hitCharList, hit) > 0) continue;
            _hitCharList.push_back(hit);
        }
        strike.ApplySkill(item, *target);
        if (item.SkillType == SkillType::AtkCopy) {
            // The duration is in battle time, so it is divided by the speed at firing: 6 seconds
            // at speed 2 become 3.
            Invoke("DelayedOnAtkCopy", item.SkillDuration / _speed, [this] { _sender->DelayedOnAtkCopy(); });
        }
    }
}

}  // namespace velmora
