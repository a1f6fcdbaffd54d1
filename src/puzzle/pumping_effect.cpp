/*
 * One endless loop waits delayTime, then plays three scale tweens of _pumpingTime each.
 */
#include "puzzle/pumping_effect.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace velmora {

VELMORA_COMPONENT(PumpingEffect, isDisable, delayTime, minSize, maxSize, _pumpingTime);

void PumpingEffect::OnStart() {
    Scheduler::Run(Breathe());
}

Routine PumpingEffect::Breathe() {
    while (true) {
        co_await Seconds(delayTime);
        if (isDisable || !GetNode().ActiveInHierarchy()) continue;
        Tween::Scale(NodeRef(), {minSize, minSize, 1}, _pumpingTime);
        co_await Seconds(_pumpingTime);
        Tween::Scale(NodeRef(), {maxSize, maxSize, 1}, _pumpingTime);
        co_await Seconds(_pumpingTime);
        // This tween isn't awaited, so it settles during the next delay: with the defaults a pulse
        // starts every 3.4 seconds.
        Tween::Scale(NodeRef(), Vec3(1), _pumpingTime);
    }
}

}  // namespace velmora
