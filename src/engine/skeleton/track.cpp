/*
 * Runs the clock of one animation at a time and hands out its events as the clock passes them.
 * Advance only banks the seconds; NextEvent spends them, stopping at an event, at the end of a
 * round or at the change to a queued animation, until it returns null. Set, Queue and NextEvent
 * bring in a new animation through Start, which decides whether the old one fades.
 */
#include "engine/skeleton/track.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void Track::Set(const Rig::Animation& animation, bool loop) {
    _queue.clear();
    _isRunning = false;
    Start({&animation, loop, 0});
}

void Track::Queue(const Rig::Animation& animation, bool loop, float delay) {
    const Queued entry{&animation, loop, std::max(delay, 0.0f)};
    if (_current.animation) {
        _queue.push_back(entry);
    } else {
        Start(entry);
    }
}

void Track::Clear() {
    _queue.clear();
    _current = {};
    _isRunning = false;
    SkipFade();
}

void Track::SkipFade() {
    _fadeLeft = 0;
    _wasSeen = false;
}

void Track::Start(const Queued& entry) {
    // A one-shot that is played again starts cleanly; anything else that was on screen fades.
    if (_wasSeen && (entry.animation != _current.animation || _loops)) {
        _fading = _current;
        _fadeLeft = kFadeSeconds;
    }
    // A delay is a negative time: with 0.5 the clock starts at -0.5, so an event at 0 waits half a
    // second.
    _current = {entry.animation, -entry.delay};
    _loops = entry.loop;
    _nextEvent = 0;
    // Only Advance sets this again, so an animation replaced before it has run is not faded out.
    _wasSeen = false;
}

void Track::Advance(float seconds) {
    if (!_current.animation) return;
    _unspent = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    _fadeLeft = std::max(_fadeLeft - _unspent, 0.0f);
    _isRunning = _wasSeen = true;
}

const Rig::Event* Track::NextEvent() {
    while (_isRunning) {
        const Rig::Animation& animation = *_current.animation;
        const bool hasEvent = _nextEvent < animation.events.size();
        const float stop = hasEvent ? animation.events[_nextEvent].time : animation.duration;
        // With 0.3 banked at time 0.9 and a stop at 1, the clock halts at 1 and 0.2 is left for
        // what follows.
        const float target = _current.time + _unspent;
        _current.time = std::min(target, stop);
        _unspent = target - _current.time;

        if (target < stop) {
            _isRunning = false;
        } else if (hasEvent) {
            return &animation.events[_nextEvent++];
        } else if (!_queue.empty()) {
            Start(_queue.front());
            _queue.erase(_queue.begin());
        } else if (_loops) {
            _current.time = 0;
            _nextEvent = 0;
        } else {
            _isRunning = false;
        }
    }
    return nullptr;
}

}  // namespace velmora
