// The running game: the tree, the frame, the scene that is loaded and the queue of posted actions.
// One World exists at a time, and World::Get() reaches it from anywhere.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace velmora {

class SceneLibrary;
class TweenRunner;

/// A scene on its way in. With activation held back, progress stops at 0.9.
struct SceneLoad {
    std::string scene;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// The scene could not be built, and the old one runs on. Why, naming file and line.
    bool hasFailed = false;
    std::string failure;
    /// Runs in the frame that the scene stands in, once it does.
    std::function<void()> onDone;
};

class World {
public:
    explicit World(uint64_t seed = 0);
    /// Delivers "quitting" if that has not happened yet, then destroys everything.
    ~World();

    static World& Get();
    static bool Exists();

    /// One frame, up to drawing. `input` runs first, once the clock has advanced.
    void Step(float seconds, const std::function<void()>& input = {});

    SceneLibrary& Scenes() { return *_scenes; }
    /// Replaces the scene at the end of this frame. Kept nodes stay.
    void LoadScene(std::string name);
    /// Prepares the scene in the next frame and activates it at the end of a later one.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, bool allowActivation = true);
    const std::string& ActiveScene() const { return _activeScene; }

    /// Queues an action for the main thread, which runs one each frame. Safe on any thread; dropped with no World.
    static void Post(std::function<void()> action);

    void SetPaused(bool paused);
    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit(int exitCode = 0);
    bool IsQuitRequested() const { return _isQuitRequested; }
    int ExitCode() const { return _exitCode; }
    /// Tells the components that the game is quitting, once, while all of them are alive.
    void DeliverQuit();
    /// For the play-script driver: to end with no "quitting", as a kill does.
    void ForgoQuit() { _isQuitDelivered = true; }

    /// The World's one T, made on first use: the place for what would otherwise be a mutable static.
    template <class T>
    T& Shared() {
        static const size_t slot = NewSharedSlot();
        if (slot >= _shared.size() || !_shared[slot]) PutShared(slot, std::make_shared<T>());
        return *static_cast<T*>(_shared[slot].get());
    }

private:
    friend class Component;
    friend class Node;
    friend class Scheduler;
    friend class TweenRunner;

    static size_t NewSharedSlot();
    void PutShared(size_t slot, std::shared_ptr<void> value);

    void List(Component& component);
    void Unlist(Component& component, int phase);
    void RunPhase(int phase, void (Component::*step)());
    void RunStarts();
    void RunFixedSteps();
    void AdvanceSceneLoad();
    void Broadcast(const std::function<void(Component&)>& notify);

    std::unique_ptr<SceneLibrary> _scenes;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<Node> _root;
    std::vector<std::unique_ptr<Node>> _graveyard;
    std::vector<std::shared_ptr<void>> _shared;
    std::vector<size_t> _sharedOrder;

    /// For each phase, the running components that take part; null where one has left during the frame.
    std::array<std::vector<Component*>, Component::kPhaseCount> _phases;
    std::vector<Ref<Component>> _unstarted;
    double _fixedBacklog = 0;

    std::shared_ptr<SceneLoad> _load;
    int64_t _loadFrame = 0;
    std::string _activeScene;

    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _isQuitDelivered = false;
    int _exitCode = 0;
};

}  // namespace velmora
