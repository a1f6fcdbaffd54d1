/*
 * Runs a fighter's behaviour as one routine. Live looks at _state and awaits the routine for it,
 * which plays an animation and returns after _state has changed, so a decision is made simply by
 * writing _state. Calls from outside, such as Enter and Revive, stop the running routine and begin
 * a new one. The choosing methods also leave their result in target, which is null when nobody is
 * in range. OnAnimCompleted is what normally ends an attack, a skill or a groggy spell.
 */
#include "battle/units/fighter_mind.h"

#include "battle/units/battle_field.h"
#include "battle/units/char_base.h"
#include "battle/units/figure_names.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "tables/rows/art_names.h"

namespace velmora {
namespace {

using enum FSM_State;

/// World units a second for each point of MoveSpeed.
constexpr float kWalkPerMoveSpeed = 0.05f;

// Matched against the whole id; other fighters open their skill without a sound from here.
constexpr std::pair<std::string_view, SfxType> kSkillOpeningSounds[] = {
    {MyStrings::E_bossgoblin, SfxType::sfx_E_bossgoblin_1},
    {MyStrings::E_catboss, SfxType::sfx_E_catboss_1},
    {MyStrings::E_dragonviolet, SfxType::sfx_E_dragonviolet}};

bool IsBattleDone() {
    return BattleField::Current().IsBattleDone;
}

}  // namespace

void FighterMind::Start(float firstSkillDelay) {
    // Nothing of the last life may remain, or the fighter could chase a target or taunter from it.
    target = aggroTarget = nullptr;
    isReadyBossMove = _isStopMoveForWalk = false;
    _skillAtkDelay = firstSkillDelay;
    const bool keepsPost = _fighter.IsCamp() || (_fighter.charInfo().IsBoss && !_fighter.IsUnit());
    // Restart is used and not Enter, because the state may still be DieState from the last life,
    // and Enter would then do nothing.
    Restart(keepsPost ? IdleState : WalkState);
}

void FighterMind::Enter(FSM_State state) {
    // Death can be left only through Revive or Start, so a late stun or command cannot wake a
    // dying fighter.
    if (_state != DieState) Restart(state);
}

void FighterMind::Revive() {
    Restart(WalkState);
}

void FighterMind::EnterDeath() {
    // No new routine is started, so the fighter makes no further choices while it dies.
    _routine.Stop();
    _state = DieState;
}

void FighterMind::Restart(FSM_State state) {
    // The old routine must end first, or two of them would write _state. Entering the present
    // state again is allowed and plays its animation from the start.
    _routine.Stop();
    _state = state;
    _routine = _fighter.Run(Live());
}

Routine FighterMind::Live() {
    while (true) {
        // Without this, the completion of one attack would end the next attack in its first frame.
        _completedState = NoneState;
        // Each state's animation starts clean, and not from where the last one left the figure.
        _fighter._figure.ToSetupPose();
        switch (_state) {
            case IdleState: co_await Idle(); break;
            case WalkState: co_await Walk(); break;
            case AtkState: co_await Act(AtkState, "atk"); break;
            case SkillCastState: co_await Act(SkillCastState, "skillcast"); break;
            case GroggyState: co_await Act(GroggyState, "groggy"); break;
            case SkillState:
                for (const auto& [id, sound] : kSkillOpeningSounds) {
                    if (id == _fighter.AnimCharId()) PlayBattleSound(sound);
                }
                co_await Act(SkillState, "skill");
                break;
            // Death and the states without behaviour end the routine.
            default: co_return;
        }
    }
}

Routine FighterMind::Idle() {
    // When the battle is over, the last blow is played to its end.
    if (IsBattleDone()) {
        _fighter._figure.Queue("idle", true);
    } else {
        _fighter._figure.Play("idle", true);
    }
    while (_state == IdleState) {
        CountDown();
        if (IsBattleDone()) {
            // Nothing is left to do.
        } else if (_fighter.IsCamp()) {
            GuardAsCamp();
        } else if (_fighter._effects.Has(SkillType::Fear)) {
            _state = WalkState;
            co_return;
        } else {
            // Every attack returns to idle, so this wait is what spaces the blows. The battle may
            // end or effects may change meanwhile, which is why ChooseAfterWaiting checks them all
            // afresh.
            co_await Seconds(GetNewAtkDelay());
            if (ChooseAfterWaiting()) co_return;
        }
        co_await NextFrame();
    }
}

Routine FighterMind::Walk() {
    _fighter._figure.Play("walk", true);
    while (_state == WalkState) {
        CountDown();
        if (ChooseWhileWalking()) co_return;
        co_await NextFrame();
    }
}

Routine FighterMind::Act(FSM_State state, std::string_view animation) {
    // Without the animation no completion would ever come. Going idle here skips the loop below,
    // and Live moves on at once.
    if (!_fighter.HasAnim(animation)) _state = IdleState;
    _fighter._figure.Play(animation, false);
    while (_state == state) {
        if (state == AtkState || state == SkillState) CountDown();
        // The end of the battle cuts the state short, even if its animation is still running.
        if (IsBattleDone() || _completedState == state) {
            _state = IdleState;
        } else if (state == GroggyState && !_fighter.IsCamp()) {
            _fighter.SlideBack(Time::Delta() * _fighter.currCharStat().moveBackSpeedForGroggy);
        }
        co_await NextFrame();
    }
}

float FighterMind::GetNewAtkDelay() const {
    // A higher speed factor shortens the wait: an AtkDelay of 2 at factor 2 gives 1.
    return _fighter.currCharStat().AtkDelay / _fighter._newMoveSpeed;
}

void FighterMind::CountDown() {
    _skillAtkDelay -= Time::Delta() * _fighter._newMoveSpeed;
}

/// Only a stage's enemy camp shoots by itself.
void FighterMind::GuardAsCamp() {
    if (_fighter.IsUnit() || BattleField::Current().BattleType == BattleType::PvP || _skillAtkDelay > 0) return;
    if (!Aim(_fighter.currCharStat().AtkRange, false) || !_fighter.HasAnim("atk")) return;
    // The delay is renewed only when a shot is fired. A camp with nobody in range stays ready and
    // shoots as soon as someone comes near.
    _skillAtkDelay = GetNewAtkDelay();
    _state = AtkState;
}

bool FighterMind::ChooseAfterWaiting() {
    // The state is still idle here, so Live simply begins Idle anew.
    if (IsBattleDone()) return true;
    if (_fighter.IsStealth()) {
        _fighter.Turn(false);
        // A stealthy fighter passes by enemy units and stops only for their camp.
        _state = IsEnemyCampInReach() ? AtkState : WalkState;
        return true;
    }
    if (Taunter()) {
        // While the taunt lasts, no other enemy is considered. If the taunter is out of range the
        // target becomes null and the fighter walks.
        target = TaunterInRange();
        _state = target ? AtkState : WalkState;
        FaceTarget();
        return true;
    }
    if (SkillUtils::IsUsingStopMoveSkill(_fighter.skillApplyInfoList())) {
        // These effects forbid walking, so the fighter stays idle unless it is held and has an
        // enemy within attack range.
        if (_fighter._effects.Has(SkillType::Hold) && Aim(_fighter.currCharStat().AtkRange, true)) _state = AtkState;
        return _state == AtkState;
    }
    if (_fighter._effects.Has(SkillType::Fear)) {
        _state = WalkState;
        return false;
    }
    _state = ChooseAction();
    if (target) {
        FaceTarget();
    } else if (_fighter.charInfo().IsBoss && !_fighter.IsUnit() && !isReadyBossMove) {
        // ChooseAction answers with walking when it finds nobody, which would draw a waiting boss
        // from its post.
        _state = IdleState;
    }
    return false;
}

bool FighterMind::ChooseWhileWalking() {
    if (IsBattleDone() || _fighter.IsFreeze()) {
        _state = IdleState;
        return false;
    }
    if (_fighter.IsStealth() || Taunter()) {
        if (_fighter.IsStealth()) _fighter.Turn(false);
        // Stealth goes before a taunt when both apply: the fighter then looks for the camp and not
        // for the taunter.
        if (_fighter.IsStealth() ? !IsEnemyCampInReach() : !TaunterInRange()) {
            TakeStep();
            return false;
        }
        if (!_fighter.IsStealth()) FaceTarget();
        _state = AtkState;
        return true;
    }
    if (_fighter._effects.Has(SkillType::Fear) && !_isStopMoveForWalk) {
        TakeStep();
        _fighter.Turn(true);
        return false;
    }
    _state = ChooseAction();
    if (!target) {
        _fighter.Turn(false);
        // Between hops the fighter still looks for targets, but does not move.
        if (!_isStopMoveForWalk) TakeStep();
    }
    return false;
}

FSM_State FighterMind::ChooseAction() {
    const SkillInfo& skill = _fighter.currSkillInfo();
    const bool mayUseSkill =
        !skill.SkillItemList.empty() && !_fighter.IsClone() && !_fighter._effects.Has(SkillType::Silence);
    // The order matters: the chance is tried only once somebody is in skill range, so that a try
    // is not spent on empty ground. Camps do not count as skill targets.
    if (mayUseSkill && Aim(skill.AtkRange, false) && IsCanUseSkillWithAtkDelay()) {
        return CastsBeforeTheSkill(_fighter.AnimCharId(), _fighter.HasAnim("skillcast")) ? SkillCastState : SkillState;
    }
    // Aiming again replaces the target found for the skill, as the attack has its own range and
    // may also hit camps.
    return Aim(_fighter.currCharStat().AtkRange, true) ? AtkState : WalkState;
}

bool FighterMind::IsCanUseSkillWithAtkDelay() {
    if (_skillAtkDelay > 0) return false;
    // The delay is renewed before the chance is tried, so a failed try also costs a full delay.
    _skillAtkDelay = GetNewAtkDelay();
    const float rate = _fighter.currCharStat().AdditionalSkillRate + _fighter._stats.skillTriggerRate;
    return SkillUtils::Instance()->IsCanUseSkill(_fighter.NodeRef(), rate);
}

bool FighterMind::Aim(float range, bool includeCamps) {
    target = BattleField::Current().GetNearestEnemyChar(_fighter.IsUnit(), _fighter.Position(), range, includeCamps);
    return target != nullptr;
}

Ref<CharBase> FighterMind::Taunter() const {
    // aggroTarget stays set after the taunt has run out, so the effect has to be checked as well.
    return aggroTarget && _fighter._effects.Has(SkillType::Aggro) ? aggroTarget : Ref<CharBase>();
}

Ref<CharBase> FighterMind::TaunterInRange() const {
    return BattleField::Current().GetSpecificEnemyInRange(_fighter.IsUnit(), aggroTarget, _fighter.Position(),
                                                          _fighter.currCharStat().AtkRange);
}

bool FighterMind::IsEnemyCampInReach() const {
    return BattleField::Current().IsEnemyCampInAtkRange(_fighter.IsUnit(), _fighter.Position(),
                                                        _fighter.currCharStat().DamageRange);
}

void FighterMind::FaceTarget() {
    // Without a target the fighter is turned to its normal direction.
    _fighter.Turn(target && _fighter.IsBehind(target->Position().x));
}

void FighterMind::TakeStep() {
    const float speed = _fighter.currCharStat().MoveSpeed * _fighter._newMoveSpeed;
    // A MoveSpeed of 20 at factor 1 covers 20 * 0.05 = 1 unit a second.
    const float dx = Time::Delta() * speed * _fighter.CharDirection() * kWalkPerMoveSpeed;
    _fighter.MoveTo(_fighter.Position() + Vec3(dx, 0, 0));
    _fighter.battleStasInfo.moveDist += dx;
}

}  // namespace velmora
