// The paths of the bullets that do not simply fly straight.
#pragma once

#include "engine/base/math.h"

namespace velmora {

/// Where a homing bomb is after one frame. It slows down as it nears its target, and keeps within `range` of its start.
/// `targetDistance` is negative when it has no target; `direction` is +1 or -1.
float SmartBombX(float x, float startX, float direction, float targetDistance, float range, float battleSeconds);

/// The lob of a camp's shot. It runs on a clock of its own, `speed` times the frame's.
struct TweenMissileArc {
    TweenMissileArc(Vec3 start, float targetX, float battleSpeed);

    /// It follows the target, and comes down just left of it when it bursts, however near or far that is.
    Vec3 At(float elapsedTime, float targetX) const;

    Vec3 startPos;
    float speed;
    float g;
    /// Upwards, at the start.
    float ty;
    /// When it bursts.
    float reachTime;
};

}  // namespace velmora
