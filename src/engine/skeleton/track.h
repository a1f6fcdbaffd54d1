// The clock of one animation and the queue behind it. It knows nothing of poses, so it costs next to nothing to run.
#pragma once

#include <vector>

#include "engine/skeleton/rig.h"

namespace velmora {

class Track {
public:
    /// How long a new animation takes to fade in over the one it interrupts.
    static constexpr float kFadeSeconds = 0.09f;

    struct Moment {
        const Rig::Animation* animation = nullptr;
        float time = 0;
    };

    /// Starts at once and empties the queue.
    void Set(const Rig::Animation& animation, bool loop);
    /// Starts `delay` seconds after the end of the last one queued, or of the current round of a loop.
    void Queue(const Rig::Animation& animation, bool loop, float delay);
    void Clear();
    /// The next change of animation is not faded, unless the track has been advanced meanwhile.
    void SkipFade();

    /// Gives the track `seconds` to spend. Call NextEvent until it returns null.
    void Advance(float seconds);
    /// Runs on to the next event, or as far as the time given lasts. Set and Clear forfeit what is left of that time.
    const Rig::Event* NextEvent();

    /// An animation that does not loop stays on its last frame.
    const Moment& Current() const { return _current; }
    /// What is fading out, and its weight from 1 down to 0.
    const Moment& Fading() const { return _fading; }
    float FadingWeight() const { return _fadeLeft / kFadeSeconds; }

private:
    struct Queued {
        const Rig::Animation* animation;
        bool loop;
        float delay;
    };

    void Start(const Queued& entry);

    Moment _current;
    Moment _fading;
    std::vector<Queued> _queue;
    size_t _nextEvent = 0;
    float _unspent = 0;
    float _fadeLeft = 0;
    bool _loops = false;
    bool _isRunning = false;
    bool _wasSeen = false;
};

}  // namespace velmora
