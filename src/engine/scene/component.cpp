/*
 * Moves a component through its life steps and looks after its routines and delayed calls. Refresh
 * is the centre: the node calls it when its activity changes, SetEnabled when the flag does, and
 * Finish before the end, and it works out from the flags which steps are due. Steps may call back
 * into these methods, so the state is updated before a step runs.
 */
#include "engine/scene/component.h"

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

Routine CallAfter(float seconds, std::function<void()> call, std::function<void()> forget) {
    co_await Seconds(seconds);
    forget();
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before creation the flag is only stored; the Refresh that creates the component will read
    // it.
    if (_isCreated) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->ActiveInHierarchy()) {
        ReportError("a routine was started on the inactive node " + _node->Path());
        return {};
    }
    // Drops handles of ended routines, or the list would grow with every start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may already deactivate the node.
    const RoutineHandle handle = Scheduler::Get().Add(std::move(routine), {.owner = this}, true);
    _routines.push_back(handle);
    Scheduler::Get().Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // The member list is emptied first, so the loop is not disturbed if it changes meanwhile.
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // A call that is being made no longer counts as pending, and cannot be cancelled from within.
    const auto forget = [this] {
        // The entry is found by its running routine and not by name, since several pending calls
        // may share one.
        std::erase_if(_delayedCalls, [](const DelayedCall& pending) { return pending.routine.IsTakingStep(); });
    };
    const RoutineHandle handle =
        Scheduler::Get().Add(CallAfter(seconds, std::move(call), forget), {.owner = this}, true);
    _delayedCalls.push_back({std::move(name), handle});
    Scheduler::Get().Begin(handle);
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(_delayedCalls, [name](const DelayedCall& pending) {
        if (pending.name == name) pending.routine.Stop();
        return pending.name == name;
    });
}

void Component::CancelInvokes() {
    for (const DelayedCall& pending : std::exchange(_delayedCalls, {})) pending.routine.Stop();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::find(_delayedCalls, name, &DelayedCall::name) != _delayedCalls.end();
}

void Component::Skip(Phase phase) {
    _skips[phase] = true;
    World::Get().Unlist(*this, phase);
}

void Component::Register() {
    if (IsAlive()) Guarded([this] { OnRegister(); });
}

void Component::Load() {
    // OnRegister may have destroyed the node, as Persistent does with a later copy; such a
    // component is not loaded.
    if (IsAlive()) Guarded([this] { OnLoad(); });
}

// Brings the component in line with its flags. Any step may change them again, so each is read afresh.
void Component::Refresh() {
    if (_node->ActiveInHierarchy() && !_isCreated) {
        // Set before the step, so that a nested Refresh does not create twice. If OnCreate calls
        // SetEnabled(false), both the nested and this Refresh find nothing to start, and OnEnable
        // is not called.
        _isCreated = true;
        Guarded([this] { OnCreate(); });
    }
    // Depends on the node alone: disabling just the component leaves its routines running.
    if (!_node->ActiveInHierarchy()) StopAllRoutines();
    if (_isRunning == IsActiveAndEnabled()) return;
    _isRunning = !_isRunning;
    if (_isRunning) {
        World::Get().List(*this);
        Guarded([this] { OnEnable(); });
    } else {
        for (int phase = 0; phase < kPhaseCount; ++phase) World::Get().Unlist(*this, phase);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(_isFinished, true)) return;
    Refresh();
    if (_isCreated) Guarded([this] { OnDestroy(); });
    // Comes last, so that calls delayed by OnDisable or OnDestroy are dropped too.
    CancelInvokes();
}

}  // namespace velmora
