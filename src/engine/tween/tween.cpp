/*
 * Turns each kind of change into one function of a share between 0 and 1, which reads or blends
 * values and writes them to the node. Start puts that function into a shared TweenState and
 * registers it with the TweenRunner, which advances it from then on. The returned handle points at
 * the same state, so With, After, Repeat and the rest alter a tween that is already listed;
 * chained straight onto the factory call, they take effect before its first step. Cancelling just
 * marks the state, and the runner drops it later.
 */
#include "engine/tween/tween.h"

#include <optional>
#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"

namespace velmora {
namespace {

/// Unclamped, since curves overshoot, and exact at 1.
template <class T>
T Blend(const T& from, const T& to, float share) {
    // Rounding could miss the target without the test: from 1e8 to 1 the float difference is -1e8,
    // and the sum would end at 0.
    return share == 1 ? to : from + (to - from) * share;
}

/// A Catmull-Rom curve that spends the same time between any two neighbours.
Vec3 PointOnPath(const std::vector<Vec3>& points, float share) {
    // Four points make three legs, so a share of 0.5 gives place 1.5: index 1 and t 0.5, halfway
    // between the second and third points.
    const int last = static_cast<int>(points.size()) - 1;
    // A curve that overshoots is held at the last point, and below 0 at the first, since there is
    // no leg to follow there.
    if (share >= 1) return points.back();
    const float place = std::max(share, 0.0f) * static_cast<float>(last);
    const int index = ToInt(place);
    // The first and last legs lack an outer neighbour, so the end point stands in for it.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
    const float t = place - static_cast<float>(index);
    // At t = 0 this gives b and at t = 1 it gives c, so neighbouring legs meet in their shared
    // point.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

// The runner shares ownership of the state, which is why the tween goes on when the handle is
// dropped. An empty `apply` marks a sequence.
Tween Tween::Start(Ref<Node> node, float seconds, std::function<void(Node&, float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->node = node;
    state->duration = seconds;
    state->apply = std::move(apply);
    TweenRunner::Get().Add(state);
    return Tween(state);
}

template <class T, class Get, class Set>
Tween Tween::Towards(Ref<Node> node, T to, float seconds, Get get, Set set) {
    // `from` stays empty through any delay and through earlier steps of a sequence, so two moves
    // in a row join up. It is then kept, so every repeat starts from the same value.
    return Start(node, seconds, [=, from = std::optional<T>()](Node& target, float share) mutable {
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, Blend(*from, to, share));
    });
}

template <class Get, class Set>
Tween Tween::Along(Ref<Node> node, std::vector<Vec3> points, float seconds, Get get, Set set) {
    return Start(node, seconds, [=, hasBegun = false](Node& target, float share) mutable {
        // The node's own position becomes the first point, once; inserting it at each call would
        // lengthen the path every frame. Two given points therefore make two legs of half the time
        // each.
        if (!std::exchange(hasBegun, true)) points.insert(points.begin(), std::invoke(get, target));
        std::invoke(set, target, PointOnPath(points, share));
    });
}

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
    return Towards(node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return Towards(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::MoveLocalX(Ref<Node> node, float to, float seconds) {
    return Towards(node, to, seconds, [](Node& target) { return target.LocalPosition().x; }, &Node::SetLocalX);
}

Tween Tween::MoveLocalY(Ref<Node> node, float to, float seconds) {
    return Towards(node, to, seconds, [](Node& target) { return target.LocalPosition().y; }, &Node::SetLocalY);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
    return Towards(node, to, seconds, &Node::LocalScale, [](Node& target, Vec3 scale) { target.SetLocalScale(scale); });
}

Tween Tween::Rotate(Ref<Node> node, float toDegrees, float seconds) {
    return Towards(node, toDegrees, seconds, &Node::LocalRotation, &Node::SetLocalRotation);
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec3> points, float seconds) {
    return Along(node, std::move(points), seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds) {
    return Along(node, std::move(points), seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> apply) {
    // The node is not touched, but it still bounds the tween's life: once it is gone, `apply` is
    // no longer called.
    return Start(node, seconds, [=](Node&, float share) { apply(Blend(from, to, share)); });
}

Tween Tween::Wait(Ref<Node> node, float seconds) {
    // The function does nothing but must not be empty, or Advance would take the wait for a
    // sequence without steps and end it at once.
    return Start(node, seconds, [](Node&, float) {});
}

Tween Tween::Sequence(Ref<Node> node, const std::vector<Tween>& steps) {
    const Tween sequence = Start(node, 0, {});
    for (const Tween& step : steps) {
        // The steps were already registered by their own factories. The flag makes the runner skip
        // and drop them, so build the sequence before the next Step, and from tweens that have a
        // state.
        step._state->isInSequence = true;
        sequence._state->steps.push_back(step._state);
    }
    return sequence;
}

Tween Tween::With(Ease ease) const {
    _state->ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    _state->delay = delaySeconds;
    return *this;
}

Tween Tween::Unscaled() const {
    // In a sequence only the flag of the sequence itself counts, because its steps are handed time
    // by it.
    _state->isUnscaled = true;
    return *this;
}

Tween Tween::Repeat(int times, bool pingPong) const {
    _state->plays = times;
    _state->isPingPong = pingPong;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    _state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsRunning() const {
    // True during the delay as well. A default Tween has no state and is not running.
    return _state && !_state->isOver && _state->node;
}

void Tween::Cancel() const {
    // Advance returns early for a tween that is over, so onComplete is not called.
    if (_state) _state->isOver = true;
}

void Tween::CancelOn(Ref<Node> node) {
    TweenRunner::Get().CancelOn(node);
}
void Tween::CancelAll() {
    TweenRunner::Get().CancelAll();
}

}  // namespace velmora
