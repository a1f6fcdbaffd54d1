// Easing curves: how far a tween has come after a share of its time.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

/// Punch springs out towards the target and settles back where it started.
VELMORA_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
             InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic,
             OutElastic, InOutElastic, Punch);

/// Exactly 0 at t = 0 and, Punch excepted, exactly 1 at t = 1.
float Eased(Ease ease, float t);

}  // namespace velmora
