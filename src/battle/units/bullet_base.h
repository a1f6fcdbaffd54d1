// A fighter's arrow, bomb, missile or conjured figure. It takes a snapshot of its sender when it is fired, lives by
// itself from then on, and returns to the "Char" pool when it has nothing left to do. Its kind says how it flies
// (bullet_base_flight.cpp); its animations' events and its flight say when it hits (bullet_base_hits.cpp).
#pragma once

#include "battle/units/battle_field.h"
#include "battle/units/strike.h"
#include "engine/scene/component.h"

namespace velmora {

class Skeleton;

enum class Bullet_FSM_State { StartState, StartMissileState, PlayState, MoveState, HitState, EndState };

class BulletBase : public Component {
public:
    /// Once it is placed and scaled. Only some kinds need a target.
    void Init(Ref<CharBase> sender, Ref<CharBase> target, bool isSkill, BulletAnimOpt bulletAnimOpt);
    void HitEnemy();
    void DestroyMe();

    /// Nothing calls these four. None restarts the state that the bullet is in.
    void SetStart() { SetState(Bullet_FSM_State::StartState); }
    void SetPlay() { SetState(Bullet_FSM_State::PlayState); }
    void SetMove() { SetState(Bullet_FSM_State::MoveState); }
    void SetHit() { SetState(Bullet_FSM_State::HitState); }

    BulletType GetBulletType() const { return _isSkill ? _currSkillInfo.BulletType : _charInfo.BulletType; }
    float GetDamageRange() const;
    float GetAtkRange() const { return _isSkill ? _currSkillInfo.AtkRange : _currCharStat.AtkRange; }
    float GetBulletMoveSpeed() const;
    /// +1 when it flies to the right, else -1.
    float CharDirection() const { return _isUnit != _isEnemyExistBack ? 1 : -1; }
    Vec3 GetAtkPos() const;
    Vec3 GetCurrPos() const;
    Vec3 GetCenterPos() const;

private:
    void OnDisable() override { CancelInvokes(); }

    void ChooseAnimations();
    int DrawOrder() const;
    void AnimEvent(std::string_view event);
    void SetState(Bullet_FSM_State state);
    Routine Live(Bullet_FSM_State state);
    Routine ShowNextFrame();
    /// An animation that the figure lacks counts as completed at once.
    void Play(std::string_view animation, bool loop);
    Routine PlayToEnd(std::string_view animation, bool loop = false);
    bool HasHitAnim() const;

    // Each flight answers, in `_isBursting`, whether the "hit" animation follows it.
    Routine Fly();
    Routine FlyAsMissile();
    Routine FlyAsArrow();
    Routine FlyThrough(bool searchingSide);
    Routine FlyAsBomb();
    Routine FlyInArc();
    float NextBombX(float startX);
    void Land();
    Vec3 Position() const { return GetNode().Position(); }
    void MoveToX(float x);
    float StepLength() const { return Time::Delta() * GetBulletMoveSpeed(); }
    /// The side in whose name it searches: the other one, for a skill that is meant for allies.
    bool SearchingSide() const;

    Strike StrikeFrom(Vec3 position) const;
    void Attack();
    void UseSkillItem(const SkillItem& item);

    Ref<Skeleton> _skelAnim;
    std::string_view _playAnimation = "play";
    std::string_view _moveAnimation = "move";

    Ref<CharBase> _sender;
    CharInfo _charInfo;
    CharStat _currCharStat;
    SkillInfo _currSkillInfo;
    std::string _objectId;
    std::string _animCharId;
    bool _isUnit = false;
    bool _isSkill = false;
    bool _isEnemyExistBack = false;
    BulletAnimOpt _bulletAnimOpt = BulletAnimOpt::None;
    /// The battle's when it was fired. Later changes do not reach it.
    float _speed = 1;

    Ref<CharBase> _targetCharBase;
    Bullet_FSM_State _fsmState = Bullet_FSM_State::StartState;
    RoutineHandle _life;
    bool _isAnimCompleted = false;
    bool _isBursting = false;
    /// Whom it has pierced.
    FighterList _attackedCharBaseList;
    /// The stat skills that it has applied, each with the id of the fighter.
    std::vector<std::pair<int, SkillType>> _hitCharList;
};

/// Notes that a bullet's template may carry. Nothing reads them.
class BulletProp : public Component {
public:
    bool isSkillBullet = false;
    float moveSpeed = 0;
};

}  // namespace velmora
