// A fighter's state machine: it walks, waits out its attack delay, picks a target and plays the attack or the skill.
// The blows themselves come from the animations' events. Each state is a routine that returns once it has chosen
// the next.
#pragma once

#include <string_view>

#include "engine/routine/routine.h"

namespace velmora {

class CharBase;

enum class FSM_State {
    IdleState,
    WalkState,
    AtkState,
    SkillState,
    SkillCastState,
    GroggyState,
    DieState,
    StopDieState,
    NoneState
};

class FighterMind {
public:
    explicit FighterMind(CharBase& fighter) : _fighter(fighter) {}

    Ref<CharBase> target;
    /// Whoever taunted this fighter.
    Ref<CharBase> aggroTarget;
    /// An enemy boss keeps its post until this is set.
    bool isReadyBossMove = false;

    /// Forgets the last life and enters the first state.
    void Start(float firstSkillDelay);
    FSM_State State() const { return _state; }
    /// Interrupts whatever the fighter is doing, unless it is dying.
    void Enter(FSM_State state);
    /// Ends the dying and walks on.
    void Revive();
    void EnterDeath();

    /// The animation of that state has reached its end.
    void OnAnimCompleted(FSM_State state) { _completedState = state; }
    /// A hopping walk stands still between its hops.
    void SetStandingStill(bool isStill) { _isStopMoveForWalk = isStill; }

    /// The taunter while a taunt lasts.
    Ref<CharBase> Taunter() const;

private:
    void Restart(FSM_State state);
    Routine Live();
    Routine Idle();
    Routine Walk();
    /// Plays the animation once, and goes idle after it.
    Routine Act(FSM_State state, std::string_view animation);

    float GetNewAtkDelay() const;
    void CountDown();
    void GuardAsCamp();
    /// True when the choice is acted on at once, and not in the next frame.
    bool ChooseAfterWaiting();
    bool ChooseWhileWalking();
    FSM_State ChooseAction();
    bool IsCanUseSkillWithAtkDelay();
    /// Makes the nearest enemy in range the target, or nobody.
    bool Aim(float range, bool includeCamps);
    Ref<CharBase> TaunterInRange() const;
    bool IsEnemyCampInReach() const;
    void FaceTarget();
    void TakeStep();

    CharBase& _fighter;
    RoutineHandle _routine;
    FSM_State _state = FSM_State::WalkState;
    FSM_State _completedState = FSM_State::NoneState;
    /// Battle time until the next try at the skill; an enemy camp times its shots by it.
    float _skillAtkDelay = 0;
    bool _isStopMoveForWalk = false;
};

}  // namespace velmora
