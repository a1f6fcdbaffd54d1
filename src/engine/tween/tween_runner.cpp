/*
 * Spends each frame's time on the listed tweens. Step hands the time to Advance, which uses up the
 * delay and then runs either the tween's own function or its steps, and returns the time left over
 * so that a sequence can start its next step within the same frame. Cancelling and a lost node
 * just set isOver; the list shrinks only at the end of Step, so callbacks may add or cancel tweens
 * meanwhile.
 */
#include "engine/tween/tween_runner.h"

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

// Time left over is 0 or more, so a negative value cannot be confused with it.
constexpr float kUnfinished = -1;
// Frame times are floats: twelve sixtieths must count as 0.2 s.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

float TweenState::Advance(float seconds) {
    if (!node) isOver = true;
    // Giving all the time back lets a sequence pass over a finished or cancelled step.
    if (isOver) return seconds;

    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > 0) return kUnfinished;

    const float left = apply ? AdvanceValue(seconds - waited) : AdvanceSteps(seconds - waited);
    // isOver is set before the call, so the callback sees a tween that has ended. If `apply`
    // cancelled the tween, the old value is true and onComplete is skipped.
    if (left != kUnfinished && !std::exchange(isOver, true) && onComplete) onComplete();
    return left;
}

float TweenState::AdvanceSteps(float seconds) {
    // Finished steps hand the time straight on, so starting from the front each frame reaches the
    // current step without a stored index.
    for (const auto& step : steps) {
        seconds = step->Advance(seconds);
        if (seconds == kUnfinished || isOver) break;
    }
    return seconds;
}

float TweenState::AdvanceValue(float seconds) {
    elapsed += seconds;
    const float total = duration * static_cast<float>(plays);
    // A duration of 0 finishes at once, which also keeps it out of the divisions below.
    const bool isFinished = duration <= 0 || (plays != Tween::kForever && elapsed + kTimeTolerance >= total);
    // Wrapping keeps the float small and precise. It takes two durations because ping-pong depends
    // on whether the play is odd or even.
    if (!isFinished && plays == Tween::kForever) elapsed = std::fmod(elapsed, 2 * duration);

    // With a duration of 0.5 and 0.7 elapsed, play is 1 and share 0.4, or 0.6 when that play runs
    // backwards. A finished ping-pong of two plays ends at share 0, its start.
    const int play = isFinished ? plays - 1 : ToInt(elapsed / duration);
    const float share = isFinished ? 1 : elapsed / duration - static_cast<float>(play);
    apply(*node, Eased(ease, isPingPong && play % 2 == 1 ? 1 - share : share));
    return isFinished ? std::clamp(elapsed - total, 0.0f, seconds) : kUnfinished;
}

TweenRunner& TweenRunner::Get() {
    return *World::Get()._tweens;
}

void TweenRunner::Step() {
    // Callbacks may append and so move the vector's storage, hence the index and not an iterator.
    // Tweens added now wait for the next Step.
    for (size_t index = 0, count = _tweens.size(); index < count; ++index) {
        TweenState& tween = *_tweens[index];
        if (tween.isInSequence) continue;
        const float seconds = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!Guarded([&] { tween.Advance(seconds); })) tween.isOver = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->isOver || tween->isInSequence; });
}

void TweenRunner::CancelOn(const Ref<Node>& node) {
    for (const auto& tween : _tweens) {
        if (tween->node == node) tween->isOver = true;
    }
}

void TweenRunner::CancelAll() {
    for (const auto& tween : _tweens) tween->isOver = true;
}

}  // namespace velmora
