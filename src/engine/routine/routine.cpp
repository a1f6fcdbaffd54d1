/*
 * Keeps started coroutines as tasks on the Scheduler's list. Each task has a stack of coroutine
 * frames, the innermost awaited routine on top. Awaiting a wait stores its end in the task, and
 * Scheduler::Step calls Resume once IsDue agrees. Stopping only marks a task as over; Step drops
 * it after its pass, so that indexes hold while routines start and stop each other.
 */
#include "engine/routine/routine.h"

#include <optional>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

constexpr double kSlowTicksPerSecond = 7;
// Frame times are floats: thirty sixtieths must count as half a second.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

/// One started routine, with the routines that it is awaiting stacked on top of it.
struct RoutineTask {
    // An end time of 0 or a null condition sets no limit. The condition is not copied: it lives in
    // the awaiter inside the suspended frame, and is valid until that frame resumes.
    void Wait(double scaledEnd, double unscaledEnd, const std::function<bool()>* condition) {
        waitFrame = Time::Frame();
        wakeAt = scaledEnd;
        wakeAtUnscaled = unscaledEnd;
        wakeWhen = condition;
    }

    // An empty Ref alone could mean that no object was given, hence hasOwner and hasSelf. One
    // destroyed object anywhere in the stack ends the whole task.
    bool IsOrphaned() const {
        return (hasOwner && !owner) || std::ranges::any_of(stack, [](Routine::Frame frame) {
                   return frame.promise().hasSelf && !frame.promise().self;
               });
    }

    bool IsDue() const {
        if (waitFrame == Time::Frame() || Time::Now() + kTimeTolerance < wakeAt) return false;
        if (Time::UnscaledNow() + kTimeTolerance < wakeAtUnscaled) return false;
        return !(holdWhile && holdWhile()) && (!wakeWhen || (*wakeWhen)());
    }

    /// Runs to the next wait, stepping into awaited routines and back out of finished ones.
    void Resume() {
        isTakingStep = true;
        while (!isOver && !IsOrphaned()) {
            const Routine::Frame frame = stack.back();
            // This may push an awaited routine, finish, or reach a wait. Only a wait leaves the
            // same unfinished frame on top and ends the step; otherwise the loop goes on with the
            // new top at once.
            frame.resume();
            if (frame.done()) {
                stack.pop_back();
                isOver = isOver || stack.empty();
            } else if (frame == stack.back()) {
                break;
            }
        }
        isTakingStep = false;
        // An awaited routine's exception is rethrown in its caller. The root has no caller, so its
        // failure is raised here, inside Guarded.
        Guarded([this] { root->await_resume(); });
        if (isOver) Stop();
    }

    /// The frames are freed only while they are suspended.
    void Stop() {
        isOver = true;
        if (isTakingStep) return;
        // The stack holds bare handles; destroying the root frees its frame and the awaited
        // Routine objects within it.
        stack.clear();
        root.reset();
    }

    int layer = 0;
    bool isOver = false;
    bool isObjectRoutine = false;
    bool isTakingStep = false;
    bool hasOwner = false;
    int64_t waitFrame = 0;
    double wakeAt = 0;
    double wakeAtUnscaled = 0;
    const std::function<bool()>* wakeWhen = nullptr;
    Ref<Object> owner;
    std::string tag;
    std::function<bool()> holdWhile;
    std::optional<Routine> root;
    std::vector<Routine::Frame> stack;
};

void Routine::await_suspend(Frame caller) const {
    _frame.promise().task = caller.promise().task;
    caller.promise().task->stack.push_back(_frame);
}

void Routine::await_resume() const {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Seconds::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Wait(Time::Now() + seconds, 0, nullptr);
}

void UnscaledSeconds::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Wait(0, Time::UnscaledNow() + seconds, nullptr);
}

void SlowTick::await_suspend(Routine::Frame frame) {
    since = Time::Now();
    // Ticks lie on one grid for all routines: at 0.5 s, floor(3.5) is 3, so the wait ends at 4/7,
    // about 0.571 s. IsDue may wake a routine a hair early; the tolerance counts that tick as
    // passed, so it is not waited for twice.
    const double ticks = std::floor((Time::UnscaledNow() + kTimeTolerance) * kSlowTicksPerSecond);
    frame.promise().task->Wait(0, (ticks + 1) / kSlowTicksPerSecond, nullptr);
}

float SlowTick::await_resume() const {
    return static_cast<float>(Time::Now() - since);
}

void Until::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Wait(0, 0, &condition);
}

bool RoutineHandle::IsRunning() const {
    return _task && !_task->isOver && !_task->IsOrphaned();
}
bool RoutineHandle::IsTakingStep() const {
    return _task && _task->isTakingStep;
}

void RoutineHandle::Stop() const {
    // The copy keeps the task alive while its frames are freed, since this handle may itself live
    // in one of them.
    if (const std::shared_ptr<RoutineTask> task = _task) task->Stop();
}

Until RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

Scheduler& Scheduler::Get() {
    return *World::Get()._scheduler;
}

RoutineHandle Scheduler::Add(Routine routine, RoutineOptions options, bool isObjectRoutine) {
    const auto task = _tasks.emplace_back(std::make_shared<RoutineTask>());
    task->layer = options.layer;
    task->tag = options.tag;
    task->owner = options.owner;
    task->hasOwner = static_cast<bool>(options.owner);
    task->holdWhile = std::move(options.holdWhile);
    task->isObjectRoutine = isObjectRoutine;
    // A plain pointer will do, because the task is allocated apart from the vector and stays put
    // when that grows.
    routine._frame.promise().task = task.get();
    task->stack.push_back(routine._frame);
    task->root = std::move(routine);
    return RoutineHandle(task);
}

void Scheduler::Begin(const RoutineHandle& handle) {
    handle._task->Resume();
}

RoutineHandle Scheduler::Run(Routine routine, RoutineOptions options) {
    const RoutineHandle handle = Get().Add(std::move(routine), std::move(options), false);
    Get().Begin(handle);
    return handle;
}

RoutineHandle Scheduler::Run(Routine routine, std::string_view tag, int layer) {
    return Run(std::move(routine), {.tag = tag, .layer = layer});
}

template <class Matches>
void Scheduler::StopWhere(Matches matches) {
    // Freeing frames runs destructors, which may start routines: an index survives the vector's
    // growth, and the fixed count leaves newcomers out.
    for (size_t index = 0, count = _tasks.size(); index < count; ++index) {
        RoutineTask& task = *_tasks[index];
        if (!task.isOver && !task.isObjectRoutine && matches(task)) task.Stop();
    }
}

void Scheduler::Stop(std::string_view tag) {
    Get().StopWhere([tag](const RoutineTask& task) { return task.tag == tag; });
}

void Scheduler::Stop(std::string_view tag, int layer) {
    Get().StopWhere([=](const RoutineTask& task) { return task.layer == layer && task.tag == tag; });
}

void Scheduler::StopLayer(int layer) {
    Get().StopWhere([layer](const RoutineTask& task) { return task.layer == layer; });
}

void Scheduler::StopAll() {
    Get().StopWhere([](const RoutineTask&) { return true; });
}

int Scheduler::Count() {
    return static_cast<int>(
        std::ranges::count_if(Get()._tasks, [](const auto& task) { return RoutineHandle(task).IsRunning(); }));
}

void Scheduler::Step() {
    for (size_t index = 0, count = _tasks.size(); index < count; ++index) {
        RoutineTask& task = *_tasks[index];
        if (task.isOver) continue;
        bool isDue = false;
        if (task.IsOrphaned() || !Guarded([&] { isDue = task.IsDue(); })) task.Stop();
        // The check may itself have stopped the task, and Resume needs the root that Stop
        // releases.
        if (isDue && !task.isOver) task.Resume();
    }
    std::erase_if(_tasks, [](const auto& task) { return task->isOver; });
}

void Scheduler::Clear() {
    // The list is emptied first, so that a routine started by a destructor does not disturb this
    // loop.
    for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

}  // namespace velmora
