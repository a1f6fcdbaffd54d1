/*
 * Carries a bullet from firing to its return to the pool. Init copies what it needs from the
 * sender, picks the first state and starts Live, one coroutine that walks through the remaining
 * states. The skeleton's events drive it from outside: they either deal a hit or set
 * `_isAnimCompleted`, which the waiting coroutine polls each frame. The flights leave their
 * outcome in `_isBursting`, which decides whether the "hit" and "end" animations play before the
 * bullet despawns.
 */
#include "battle/units/bullet_base.h"

#include "battle/units/battle_utils.h"
#include "battle/units/char_base.h"
#include "battle/units/figure_names.h"
#include "battle/units/skeleton_utils.h"
#include "core/my_strings.h"
#include "engine/pool/pool.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"

namespace velmora {
namespace {

using enum Bullet_FSM_State;

constexpr int kLastAtkEvent = 9;
constexpr int kLastSkillEvent = 4;

}  // namespace

VELMORA_COMPONENT(BulletBase);
VELMORA_COMPONENT(BulletProp, isSkillBullet, moveSpeed);

void BulletBase::Init(Ref<CharBase> sender, Ref<CharBase> target, bool isSkill, BulletAnimOpt bulletAnimOpt) {
    _sender = sender;
    _charInfo = sender->charInfo();
    _currCharStat = sender->currCharStat();
    _currSkillInfo = sender->currSkillInfo();
    _objectId = sender->gd_Char().objectId;
    _animCharId = sender->AnimCharId();
    _isUnit = sender->IsUnit();
    // With `_isUnit` this fixes the flight's direction, so both must be set before CharDirection
    // is used below. A unit flies right, but left when its enemy is behind it; for the other side
    // it is the reverse.
    _isEnemyExistBack = !sender->IsCamp() && sender->IsEnemyExistBack();
    _isSkill = isSkill;
    _bulletAnimOpt = bulletAnimOpt;
    _speed = BattleField::Current().BattleSpeed();
    _targetCharBase = target;
    // Both lists belong to one flight. Left over from a pooled copy's last flight, they would make
    // it pass by fighters that it had hit then.
    _attackedCharBaseList.clear();
    _hitCharList.clear();

    // Done only on a copy's first flight. Subscribing again on reuse would deliver each event
    // twice, and so each hit.
    if (!_skelAnim) {
        _skelAnim = GetNode().GetInChildren<Skeleton>();
        _skelAnim->Subscribe([self = Ref(this)](const std::string& event) { self->AnimEvent(event); });
        ChooseAnimations();
    }
    _skelAnim->ClearTracks();
    _skelAnim->timeScale = _speed;
    // A figure that is not reversed is flipped when it flies left (false == false) and left alone
    // when it flies right (true == false). IsReverse swaps the two.
    _skelAnim->flipX = (CharDirection() > 0) == _charInfo.IsReverse;
    SkeletonUtils::SetSkeletonLayer(NodeRef(), MyStrings::Layer_Default, DrawOrder());
    SkeletonUtils::SetSkin(_skelAnim,
                           _charInfo.IsEvolve && !_charInfo.IsCamp ? MyStrings::skin_evolve : MyStrings::skin_normal);
    SkeletonUtils::SetIdleHighAnimIfPossible(NodeRef());
    StartRoutine(ShowNextFrame());

    const BulletType type = GetBulletType();
    // The two missile kinds are chosen by type alone, even if the figure has a "play" animation.
    // For the others the figure's animations decide, with "play" before "start".
    const Bullet_FSM_State first = type == BulletType::Missile               ? StartMissileState
                                   : type == BulletType::TweenMissile        ? MoveState
                                   : _skelAnim->HasAnimation(_playAnimation) ? PlayState
                                   : _skelAnim->HasAnimation("start")        ? StartState
                                                                             : MoveState;
    // Live is started directly because SetState ignores the state that the bullet is already in,
    // and a new bullet's `_fsmState` is StartState before it has done anything.
    _life = StartRoutine(Live(first));
}

/// A pooled copy keeps what it chose for its first flight.
void BulletBase::ChooseAnimations() {
    if (_skelAnim->HasAnimation("play_m")) {
        const CharSize size = _targetCharBase ? _targetCharBase->charInfo().CharSize : CharSize::Mid;
        _playAnimation = size == CharSize::Small ? "play_s" : size == CharSize::Large ? "play_l" : "play_m";
    }
    constexpr std::string_view kMoves[] = {"move", "move_low", "move_mid", "move_high"};
    // The option's number is the index, so the enum's values must keep this order and stay below
    // 4.
    const std::string_view move = kMoves[static_cast<int>(_bulletAnimOpt)];
    if (_skelAnim->HasAnimation(move)) _moveAnimation = move;
}

int BulletBase::DrawOrder() const {
    using namespace MyStrings;
    const auto orderOf = [](Ref<CharBase> fighter) {
        return BattleUtils::GetCharSkeletonLayerWithPosY(fighter->Position().y);
    };
    if (!_isSkill)
        return IdContains(_animCharId, {camp}) ? BattleUtils::defaultOverBulletSkeletonLayer : orderOf(_sender);
    if (IdContains(_animCharId, {fishman, widowspider})) return BattleUtils::defaultBgEffSkeletonLayer;
    if (IdContains(_animCharId, {skunk, flowermon, cheondung, babyfire, pandung})) {
        return BattleUtils::defaultOverBulletSkeletonLayer;
    }
    return _animCharId == schoolgrandma && _targetCharBase ? orderOf(_targetCharBase) + 1 : orderOf(_sender);
}

Routine BulletBase::ShowNextFrame() {
    _skelAnim->color.a = 0;
    co_await NextFrame();
    _skelAnim->color.a = 1;
}

void BulletBase::SetState(Bullet_FSM_State state) {
    if (state == _fsmState || !IsActiveAndEnabled()) return;
    // The old life must end first, or two coroutines would move the bullet and each would despawn
    // it.
    _life.Stop();
    _life = StartRoutine(Live(state));
}

/// A whole life from the given state on. Each state can lead only to a later one.
Routine BulletBase::Live(Bullet_FSM_State state) {
    _fsmState = state;
    // Starting in HitState skips the flight and goes straight to the burst. From other states this
    // begins as false, and only a flight can turn it on, so a bullet that merely plays "play"
    // despawns without a "hit" animation.
    _isBursting = state == HitState;
    // Although the animation loops, the wait ends with its first completion event.
    if (state == PlayState) co_await PlayToEnd(_playAnimation, true);
    if (state == StartMissileState) co_await FlyAsMissile();
    if (state == StartState) co_await PlayToEnd("start");
    if (state == StartState || state == MoveState) {
        _fsmState = MoveState;
        co_await Fly();
    }
    if (_isBursting) {
        _fsmState = HitState;
        co_await PlayToEnd("hit");
        _fsmState = EndState;
        co_await PlayToEnd("end");
    }
    DestroyMe();
}

void BulletBase::Play(std::string_view animation, bool loop) {
    _isAnimCompleted = !_skelAnim->HasAnimation(animation);
    if (!_isAnimCompleted) _skelAnim->SetAnimation(0, animation, loop);
}

Routine BulletBase::PlayToEnd(std::string_view animation, bool loop) {
    for (Play(animation, loop); !_isAnimCompleted;) co_await NextFrame();
}

bool BulletBase::HasHitAnim() const {
    return _skelAnim->HasAnimation("hit");
}

void BulletBase::AnimEvent(std::string_view event) {
    if (IsNumberedEvent(event, "atk", kLastAtkEvent) || IsNumberedEvent(event, "skill", kLastSkillEvent)) {
        // Each such event is a hit of its own, so an animation with three of them strikes three
        // times.
        HitEnemy();
    } else if (event.ends_with("Completed") || event == "stopMove") {
        _isAnimCompleted = true;
    }
}

void BulletBase::DestroyMe() {
    Pool::Named(MyStrings::Pool_Char).Despawn(NodeRef());
}

float BulletBase::GetDamageRange() const {
    if (!_isSkill) return _charInfo.DamageRange;
    // The first item's range stands for the whole skill, and a skill without items searches with
    // 0.
    return _currSkillInfo.SkillItemList.empty() ? 0 : _currSkillInfo.SkillItemList.front().Range;
}

Vec3 BulletBase::GetAtkPos() const {
    return _isSkill ? SlotPoint(*_skelAnim, {"SkillPos", "AtkPos"}) : SlotPoint(*_skelAnim, {"AtkPos", "CurrPos"});
}

Vec3 BulletBase::GetCurrPos() const {
    return SlotPoint(*_skelAnim, {"CurrPos"});
}

Vec3 BulletBase::GetCenterPos() const {
    return SlotPoint(*_skelAnim, {"CenterPos", "CurrPos"});
}

}  // namespace velmora
