// Behaviour over time, written as coroutines.
//
// A Routine does nothing until it is given to Scheduler::Run or Component::StartRoutine, or awaited by another routine;
// its first step then runs inside that call. Routines resume in the order they were started. A routine that is a member
// of a node or component ends when that object is destroyed, so `this` is always safe.
//
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace velmora {

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) {
                self = &first;
                hasSelf = true;
            }
        }
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        Ref<const Object> self;
        bool hasSelf = false;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// `co_await Other()` runs it as a part of the caller: it stops with the caller, and what it throws reaches it.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    friend struct RoutineTask;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Waits for scaled time to pass, and at least one frame.
struct Seconds {
    explicit Seconds(double seconds) : seconds(seconds) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
    double seconds;
};

/// The same, whatever the time scale.
struct UnscaledSeconds : Seconds {
    using Seconds::Seconds;
    void await_suspend(Routine::Frame frame) const;
};

/// Waits one frame, also at time scale 0.
struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// Waits for the next of seven ticks a second, and gives the scaled seconds that the wait took.
struct SlowTick {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    float await_resume() const;
    double since = 0;
};

/// Asks once a frame. A condition that already holds costs no frame.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
    std::function<bool()> condition;
};

/// Names a started routine. `co_await handle` waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine stopped during its own step runs on to its next wait.
    void Stop() const;
    Until operator co_await() const;

private:
    friend class Scheduler;
    friend class Component;

    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}
    bool IsTakingStep() const;

    std::shared_ptr<RoutineTask> _task;
};

struct RoutineOptions {
    std::string_view tag;
    /// By convention the id of the node that the routine works for.
    int layer = 0;
    /// The routine ends when this object is destroyed.
    Ref<Object> owner;
    /// While this answers true the routine is not resumed.
    std::function<bool()> holdWhile;
};

/// Runs the routines. Those started here go on while their object is inactive, and across scene loads.
class Scheduler {
public:
    static RoutineHandle Run(Routine routine, RoutineOptions options);
    static RoutineHandle Run(Routine routine, std::string_view tag = {}, int layer = 0);

    static void Stop(std::string_view tag);
    static void Stop(std::string_view tag, int layer);
    static void StopLayer(int layer);
    /// Object routines and delayed calls go on.
    static void StopAll();
    /// How many routines of any kind are running.
    static int Count();

private:
    friend class Component;
    friend class World;

    static Scheduler& Get();
    RoutineHandle Add(Routine routine, RoutineOptions options, bool isObjectRoutine);
    void Begin(const RoutineHandle& handle);
    template <class Matches>
    void StopWhere(Matches matches);
    void Step();
    void Clear();

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace velmora
