// How each kind of bullet travels.
#include "battle/units/bullet_base.h"
#include "battle/units/bullet_paths.h"
#include "battle/units/char_base.h"
#include "battle/units/figure_names.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "engine/skeleton/skeleton.h"

namespace velmora {
namespace {

/// Between the speeds of a volley's three bullets.
constexpr float kVolleySpeedStep = 10;
constexpr float kMissileFlightTime = 0.5f;
/// Seconds that the sum of the frames may miss the flight's end by and still be taken as reaching it.
constexpr float kLandingTolerance = 1e-4f;
/// Some bombs burst in the air, and their "hit" is drawn from the ground.
constexpr float kAirBombDrop = 8;
constexpr float kSkillBombLinger = 0.3f;
constexpr float kArcLinger = 1;
constexpr float kArcTurnRate = 10;

/// -1, 0 or +1.
float VolleyRank(BulletAnimOpt option) {
    return option == BulletAnimOpt::move_low ? -1 : option == BulletAnimOpt::move_high ? 1 : 0;
}

/// How far beyond its sender's range a bomb flies at full speed.
float BombOvershoot(BulletAnimOpt option) {
    constexpr float kMiddle = 10, kStep = 20;
    return kMiddle + kStep * VolleyRank(option);
}

}  // namespace

float BulletBase::GetBulletMoveSpeed() const {
    if (_isSkill) return _currSkillInfo.BulletMoveSpeed * _speed + kVolleySpeedStep * VolleyRank(_bulletAnimOpt);
    return _bulletAnimOpt == BulletAnimOpt::None ? _currCharStat.BulletMoveSpeed * _speed : _charInfo.BulletMoveSpeed;
}

bool BulletBase::SearchingSide() const {
    if (!_isSkill || _currSkillInfo.SkillItemList.empty()) return _isUnit;
    const SkillItem& item = _currSkillInfo.SkillItemList.front();
    const bool isForAllies = item.SkillTarget == TargetType::Me || item.SkillTarget == TargetType::Ally ||
                             item.SkillTarget == TargetType::AllyAll;
    return _isUnit != (isForAllies && !SkillUtils::IsStealthTeleportSkill(item.SkillType));
}

void BulletBase::MoveToX(float x) {
    GetNode().SetPosition({x, Position().y, Position().z});
}

/// The "hit" animation's events deal the blow. A bullet that has none deals it here.
void BulletBase::Land() {
    _isBursting = HasHitAnim();
    if (!_isBursting) HitEnemy();
}

Routine BulletBase::Fly() {
    switch (GetBulletType()) {
        case BulletType::Arrow: return FlyAsArrow();
        case BulletType::PassThroughArrow: return FlyThrough(SearchingSide());
        case BulletType::Bomb:
        case BulletType::SmartBomb: return FlyAsBomb();
        case BulletType::TweenMissile: return FlyInArc();
        case BulletType::Spawn:
            if (_isSkill && IdContains(_animCharId, {MyStrings::skunk})) return FlyThrough(_isUnit);
            [[fallthrough]];
        default: return PlayToEnd(_moveAnimation);
    }
}

/// To where the target's middle was when it was fired. It lands in the last frame that does not pass the end of its
/// flight, so that a long frame, or a fast battle's, never lets its target walk further than the flight allows.
Routine BulletBase::FlyAsMissile() {
    if (!_targetCharBase) co_return;
    const Vec3 from = Position();
    const Vec3 to = _targetCharBase->GetCenterPos();
    const float flightSeconds = kMissileFlightTime / _speed;
    for (float elapsed = 0; elapsed + Time::Delta() <= flightSeconds + kLandingTolerance;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        GetNode().SetPosition(Lerp(from, to, elapsed / flightSeconds));
    }
    GetNode().SetPosition(to);
    Land();
}

Routine BulletBase::FlyAsArrow() {
    Play(_moveAnimation, true);
    const bool side = SearchingSide();
    for (float flown = 0; !BattleField::Current().GetNearestEnemyChar(side, Position(), GetDamageRange(), true);) {
        MoveToX(Position().x + StepLength() * CharDirection());
        flown += std::abs(StepLength());
        if (flown > _charInfo.BulletRange) co_return;
        co_await NextFrame();
    }
    Land();
}

Routine BulletBase::FlyThrough(bool searchingSide) {
    Play(_moveAnimation, false);
    while (true) {
        _targetCharBase = BattleField::Current().GetNearestEnemyChar(searchingSide, Position(), GetDamageRange(), true);
        if (_targetCharBase && std::ranges::count(_attackedCharBaseList, _targetCharBase) == 0) {
            _attackedCharBaseList.push_back(_targetCharBase);
            HitEnemy();
        }
        MoveToX(Position().x + StepLength() * CharDirection());
        if (_isAnimCompleted) co_return;
        co_await NextFrame();
    }
}

/// Only its x moves here: the rise and fall are in its animation.
Routine BulletBase::FlyAsBomb() {
    const float startX = Position().x;
    for (Play(_moveAnimation, false); !_isAnimCompleted;) {
        MoveToX(NextBombX(startX));
        co_await NextFrame();
    }
    const bool isAirBomb =
        GetBulletType() == BulletType::Bomb && IdContains(_charInfo.CharId, {MyStrings::cheondung, MyStrings::venus});
    if (isAirBomb && HasHitAnim()) GetNode().Translate({0, -kAirBombDrop, 0});
    Land();
    if (!_isBursting && _isSkill) co_await Seconds(kSkillBombLinger);
}

float BulletBase::NextBombX(float startX) {
    const BattleField& field = BattleField::Current();
    const float x = Position().x;
    if (GetBulletType() == BulletType::SmartBomb) {
        _targetCharBase = field.GetNearestEnemyChar(SearchingSide(), Position(), _charInfo.AtkRange, true);
        const float distance = _targetCharBase ? std::abs(_targetCharBase->Position().x - x) : -1;
        return SmartBombX(x, startX, CharDirection(), distance, _charInfo.AtkRange,
                          Time::Delta() * field.BattleSpeed());
    }
    const float next = x + StepLength() * CharDirection();
    const bool isWithinThrow = std::abs(next - startX) <= _charInfo.AtkRange + BombOvershoot(_bulletAnimOpt);
    return isWithinThrow ? next : x + field.BattleSpeed() * CharDirection();
}

Routine BulletBase::FlyInArc() {
    if (!_targetCharBase) co_return;
    Play(_moveAnimation, true);
    float targetX = _targetCharBase->Position().x;
    const TweenMissileArc arc(Position(), targetX, _speed);
    Node& node = GetNode();
    bool isTargetGone = false;
    for (float elapsed = 0; elapsed < arc.reachTime;) {
        co_await NextFrame();
        // Once its pool has taken the target back, the same object may turn up anywhere.
        isTargetGone = isTargetGone || !_targetCharBase || !_targetCharBase->IsActiveAndEnabled();
        if (!isTargetGone) targetX = _targetCharBase->Position().x;
        elapsed += Time::Delta() * arc.speed;
        const Vec3 next = arc.At(elapsed, targetX);
        const Vec3 heading = (next - Position()) * CharDirection();
        node.SetPosition(next);
        const float turn =
            std::remainder(std::atan2(heading.y, heading.x) / kRadiansPerDegree - node.LocalRotation(), 360.0f);
        node.SetLocalRotation(node.LocalRotation() + turn * Clamp01(Time::Delta() * kArcTurnRate));
    }
    HitEnemy();
    _skelAnim->color.a = 0;
    co_await Seconds(kArcLinger);
}

}  // namespace velmora
