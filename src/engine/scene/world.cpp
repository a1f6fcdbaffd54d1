/*
 * Drives the game one frame at a time. Step advances the clock, then runs input, the fixed steps,
 * one posted action, the component phases, the scheduler and the tweens, and leaves scene changes
 * to the end. Components enter through List and leave through Unlist, which keep the phase lists
 * and the queue of unstarted ones. A scene request waits in `_load` until AdvanceSceneLoad takes
 * it up. Only the posted queue and `current` are shared with other threads, under one mutex.
 */
#include "engine/scene/world.h"

#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/tree_builder.h"
#include "engine/tween/tween_runner.h"

namespace velmora {
namespace {

// Also tells the two stages of a load apart: below it the scene must still be prepared, and from
// it on the scene may be activated.
constexpr float kPreparedProgress = 0.9f;

World* current = nullptr;

// Guards the queue, and `current` against threads that post.
std::mutex postedMutex;
std::deque<std::function<void()>> posted;

// The action is taken out under the lock but runs after it is released. It may therefore call Post
// itself, which would otherwise deadlock on the same mutex.
void RunOnePosted() {
    std::function<void()> action;
    {
        const std::lock_guard lock(postedMutex);
        if (posted.empty()) return;
        action = std::move(posted.front());
        posted.pop_front();
    }
    Guarded(action);
}

}  // namespace

World::World(uint64_t seed)
    : _scenes(std::make_unique<SceneLibrary>()),
      _scheduler(std::make_unique<Scheduler>()),
      _tweens(std::make_unique<TweenRunner>()),
      _root(new Node("")) {
    const std::lock_guard lock(postedMutex);
    // Thrown before `current` changes, so the World that exists stays the current one.
    if (current) throw Error("only one World can exist at a time");
    current = this;
    _root->_activeInHierarchy = true;
    Random::Seed(seed);
    Time::_delta = Time::_unscaledDelta = 0;
    Time::_now = Time::_unscaledNow = 0;
    Time::_frame = 0;
    Time::_scale = 1;
}

// Quitting is announced while the tree is whole, and the nodes go before the services. `current`
// is cleared last, so World::Get() still works in whatever runs during the teardown.
World::~World() {
    DeliverQuit();
    while (_root->ChildCount() > 0) _root->DestroyChildren();
    _scheduler->Clear();
    _tweens->CancelAll();
    _graveyard.clear();
    // Newest first. A value that T's constructor asked for was recorded before T, so it outlives
    // T.
    for (; !_sharedOrder.empty(); _sharedOrder.pop_back()) _shared[_sharedOrder.back()].reset();

    // One lock covers both steps, so no thread can slip an action in between them and leave it for
    // the next World.
    const std::lock_guard lock(postedMutex);
    posted.clear();
    current = nullptr;
}

World& World::Get() {
    if (!current) throw Error("there is no World");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex);
    if (current) posted.push_back(std::move(action));
}

void World::Step(float seconds, const std::function<void()>& input) {
    ++Time::_frame;
    Time::_unscaledDelta = seconds;
    Time::_unscaledNow += seconds;
    // At a scale of 0.5, a frame of 0.02 s moves the scaled clock by 0.01 s and the unscaled one
    // by 0.02 s.
    Time::_delta = seconds * Time::_scale;
    Time::_now += Time::_delta;

    RunStarts();
    if (input) Guarded(input);
    RunFixedSteps();
    RunOnePosted();
    RunPhase(Component::kUpdate, &Component::OnUpdate);
    _scheduler->Step();
    _tweens->Step();
    RunPhase(Component::kAnimate, &Component::OnAnimate);
    RunPhase(Component::kLate, &Component::OnLateUpdate);
    // Comes after the phases, so that no phase list is being walked while the old scene is torn
    // down.
    Guarded([this] { AdvanceSceneLoad(); });
    RunStarts();  // Nothing is drawn before it has started.
    _graveyard.clear();
}

void World::RunFixedSteps() {
    // Fixed updates see the fixed step as their delta, and the frame's own is put back afterwards.
    // What is left over waits in the backlog: if the step were 0.02 s, a frame of 0.05 s would run
    // two and carry 0.01 s.
    const float frameDelta = std::exchange(Time::_delta, Time::kFixedStep);
    for (_fixedBacklog += frameDelta; _fixedBacklog >= Time::kFixedStep; _fixedBacklog -= Time::kFixedStep) {
        RunPhase(Component::kFixed, &Component::OnFixedUpdate);
    }
    Time::_delta = frameDelta;
}

void World::RunStarts() {
    // Goes by index and reads the size anew, because OnStart may list further components, which
    // then start in this same pass.
    for (size_t index = 0; index < _unstarted.size(); ++index) {
        Component* component = _unstarted[index].Get();
        if (!component || !component->_isRunning || component->_isStarted) continue;
        // Set before the call, so that a second entry for the component, or a nested pass, does
        // not start it again.
        component->_isStarted = true;
        Guarded([component] { component->OnStart(); });
    }
    _unstarted.clear();
}

// A component that is enabled during a phase joins it in the next frame.
void World::RunPhase(int phase, void (Component::*step)()) {
    RunStarts();
    std::vector<Component*>& list = _phases[phase];
    // The count is fixed before the first call, so newcomers at the end wait. Entries are read by
    // index because List may move the vector's storage, and one nulled by an earlier call is
    // skipped.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index]) Guarded([&] { (component->*step)(); });
    }
    if (std::erase(list, nullptr) == 0) return;
    // Removing nulls shifts the entries behind them: in [A, null, C], C moves from 2 to 1. With a
    // stale place, Unlist would null some other component's entry.
    for (size_t index = 0; index < list.size(); ++index) list[index]->_listPlaces[phase] = static_cast<int>(index);
}

// Expects a component that is not listed, since the stored places would be overwritten and the old
// entries could no longer be found.
void World::List(Component& component) {
    if (!component._isStarted) _unstarted.emplace_back(&component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (component._skips[phase]) continue;
        component._listPlaces[phase] = static_cast<int>(_phases[phase].size());
        _phases[phase].push_back(&component);
    }
}

// Leaves a null instead of erasing, which keeps the other places and the index of a running
// RunPhase valid. A component that is not in the phase is ignored.
void World::Unlist(Component& component, int phase) {
    const int place = std::exchange(component._listPlaces[phase], Component::kUnlisted);
    if (place != Component::kUnlisted) _phases[phase][place] = nullptr;
}

void World::LoadScene(std::string name) {
    // Starts out as prepared, so it is built and activated at the end of this frame. A request
    // still waiting is replaced, and its onDone does not run.
    _load = std::make_shared<SceneLoad>(SceneLoad{.scene = std::move(name), .progress = kPreparedProgress});
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string name, bool allowActivation) {
    _loadFrame = Time::Frame();
    return _load = std::make_shared<SceneLoad>(SceneLoad{.scene = std::move(name), .allowActivation = allowActivation});
}

// A scene that fails to load is reported once and leaves the old one running.
void World::AdvanceSceneLoad() {
    if (!_load) return;
    const bool isPrepared = _load->progress >= kPreparedProgress;
    // An asynchronous load requested in frame 10 is passed over in 10, prepared in 11 and
    // activated in 12 at the earliest.
    if (isPrepared ? !_load->allowActivation : _loadFrame == Time::Frame()) return;

    // Taken out of `_load` first, so a failed scene is not tried again, and a load requested
    // during activation is not overwritten.
    const std::shared_ptr<SceneLoad> load = std::exchange(_load, nullptr);
    const auto build = [&]() -> std::optional<TreeBuilder> {
        try {
            const std::vector<Blueprint>& scene = _scenes->Scene(load->scene);
            return isPrepared ? std::optional<TreeBuilder>(std::in_place, scene) : std::nullopt;
        } catch (const std::exception& error) {
            load->hasFailed = true;
            load->failure = error.what();
            throw;
        }
    };
    std::optional<TreeBuilder> builder = build();
    if (!builder) {
        load->progress = kPreparedProgress;
        _load = load;
        return;
    }
    // Reached only once the new tree has been built without error. The old nodes go before
    // planting, so the new roots are not among those destroyed.
    for (const Ref<Node>& node : _root->Children()) {
        if (node && !node->_isKept) node->Destroy();
    }
    _activeScene = load->scene;
    load->progress = 1;
    load->isDone = true;
    builder->Plant(*_root);
    if (load->onDone) load->onDone();
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    // The references are gathered first, and one whose component a previous call destroyed is
    // skipped.
    for (const Ref<Component>& component : _root->GetAllInChildren<Component>()) {
        if (component) Guarded([&] { notify(*component); });
    }
}

void World::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused) return;
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::RequestQuit(int exitCode) {
    _isQuitRequested = true;
    // Zero does not replace an earlier code: RequestQuit(3) followed by RequestQuit() still exits
    // with 3.
    if (exitCode != 0) _exitCode = exitCode;
}

void World::DeliverQuit() {
    // Marked before the broadcast, so that a handler that gets back here does not start a second
    // one.
    if (std::exchange(_isQuitDelivered, true)) return;
    Broadcast([](Component& component) { component.OnQuit(); });
}

size_t World::NewSharedSlot() {
    // Counts across Worlds, because the slot that Shared keeps for a type is a static and lasts
    // for the whole process.
    static size_t slots = 0;
    return slots++;
}

void World::PutShared(size_t slot, std::shared_ptr<void> value) {
    // May leave empty slots in between, which Shared takes as not yet made.
    if (slot >= _shared.size()) _shared.resize(slot + 1);
    _shared[slot] = std::move(value);
    _sharedOrder.push_back(slot);
}

}  // namespace velmora
