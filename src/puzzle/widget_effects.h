// Driving the tweens and particles that a scene has placed on a widget.
#pragma once

namespace velmora {

class Node;

/// Shows the effect, and plays every tween and emitter at or below it from the beginning.
void ReplayEffect(Node& effect);
/// Starts or stops the tweens at or below the node. Either way they show their first value.
void SetPulsing(Node& node, bool isPulsing);

}  // namespace velmora
