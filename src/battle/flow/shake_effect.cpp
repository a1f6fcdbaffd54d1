/*
 * Repeats a round of waiting, ten alternating tilts and a return to upright, for as long as the
 * routine runs. The conditions are checked once per round, so a wiggle that has begun plays to its
 * end.
 */
#include "battle/flow/shake_effect.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace velmora {
namespace {

constexpr int kSwings = 10;
constexpr float kShakeTime = 0.1f;
constexpr float kShakeAngle = 10;

}  // namespace

VELMORA_COMPONENT(ShakeEffect, isDisable, delayTime);

void ShakeEffect::OnStart() {
    Scheduler::Run(Wiggle());
}

Routine ShakeEffect::Wiggle() {
    while (true) {
        co_await Seconds(delayTime);
        if (isDisable || !GetNode().ActiveInHierarchy()) continue;
        for (int swing = 0; swing < kSwings; ++swing) {
            Tween::Rotate(NodeRef(), swing % 2 == 0 ? kShakeAngle : -kShakeAngle, kShakeTime);
            co_await Seconds(kShakeTime);
        }
        // The tenth swing leaves the widget at -10, hence the turn back, which plays during the
        // next wait.
        Tween::Rotate(NodeRef(), 0, kShakeTime);
    }
}

}  // namespace velmora
