// A piece of behaviour on a node. Its steps run in this order:
// loaded → created → enabled → started → frame steps → disabled → destroyed.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace velmora {

class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    Ref<Node> NodeRef() const { return _node; }
    /// Activates or deactivates the node.
    void SetActive(bool active) { _node->SetActive(active); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isEnabled && _node->ActiveInHierarchy(); }

    /// An object routine: it survives Scheduler::StopAll and ends when the node is deactivated.
    /// Starting one on an inactive node is a reported error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A delayed call, in scaled time. It goes on while the node is inactive and lapses when it is destroyed.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvokes();
    bool IsInvoking(std::string_view name) const;

protected:
    /// Once its fields are bound and the scene's instances are registered, even if the node is inactive.
    virtual void OnLoad() {}
    /// Once, when the node is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}
    /// These two reach the components of active nodes.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;
    friend class TreeBuilder;

    enum Phase { kFixed, kUpdate, kAnimate, kLate, kPhaseCount };
    static constexpr int kUnlisted = -1;

    struct DelayedCall {
        std::string name;
        RoutineHandle routine;
    };

    // The frame steps, in their order. A component that does not override one is never called for it again.
    virtual void OnFixedUpdate() { Skip(kFixed); }
    virtual void OnUpdate() { Skip(kUpdate); }
    /// After routines and tweens; skeletons advance here.
    virtual void OnAnimate() { Skip(kAnimate); }
    virtual void OnLateUpdate() { Skip(kLate); }
    /// Before OnLoad; for the bases in instance.h.
    virtual void OnRegister() {}

    void Skip(Phase phase);
    void Register();
    void Load();
    void Refresh();
    void Finish();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    std::vector<DelayedCall> _delayedCalls;
    std::array<int, kPhaseCount> _listPlaces{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    std::array<bool, kPhaseCount> _skips{};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isFinished = false;
};

}  // namespace velmora
