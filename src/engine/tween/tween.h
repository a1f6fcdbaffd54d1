// A change spread over time. A tween starts by itself, reads its starting value at its first step, ends exactly on its
// target, and lapses without completing when its node is destroyed. A Tween is only a handle, and may be dropped.
//
//     Tween::Scale(node, Vec3(1), 0.2f).With(Ease::OutQuad).Unscaled().OnComplete([self] { ... });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace velmora {

class Node;
struct TweenState;

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveLocalX(Ref<Node> node, float to, float seconds);
    static Tween MoveLocalY(Ref<Node> node, float to, float seconds);
    static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
    static Tween Rotate(Ref<Node> node, float toDegrees, float seconds);
    /// A smooth curve from where the node is through each of the world points.
    static Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds);
    static Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds);
    static Tween Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> apply);
    /// A pause for a sequence.
    static Tween Wait(Ref<Node> node, float seconds);
    /// Takes over the given tweens and plays them one after another, on the sequence's clock.
    static Tween Sequence(Ref<Node> node, const std::vector<Tween>& steps);

    /// Linear unless set.
    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    Tween Unscaled() const;
    /// Plays `times` times in all; with `pingPong` every second one runs backwards. Not for sequences.
    Tween Repeat(int times, bool pingPong = false) const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsRunning() const;
    /// Leaves the value where it is. Harmless when the tween is over.
    void Cancel() const;
    static void CancelOn(Ref<Node> node);
    static void CancelAll();

private:
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}
    static Tween Start(Ref<Node> node, float seconds, std::function<void(Node&, float)> apply);
    template <class T, class Get, class Set>
    static Tween Towards(Ref<Node> node, T to, float seconds, Get get, Set set);
    template <class Get, class Set>
    static Tween Along(Ref<Node> node, std::vector<Vec3> points, float seconds, Get get, Set set);

    std::shared_ptr<TweenState> _state;
};

}  // namespace velmora
