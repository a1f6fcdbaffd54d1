// Shakes the view. Its node hangs below the moving camera and rests at the origin.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class MyCameraShake : public SingleInstance<MyCameraShake> {
public:
    void ShakeMeteo() { ShakeCamera(shakeAmount, shakeDuration); }
    /// Ignored while a shake runs.
    void ShakeCamera(float amount, float duration);
    /// A running shake ends at its next frame.
    void EndShake() { _remaining = 0; }
    bool IsShaking() const { return _shake.IsRunning(); }

private:
    Routine Shake(float amount);

    float shakeAmount = 1;
    float shakeDuration = 1;
    float _remaining = 0;
    RoutineHandle _shake;
};

}  // namespace velmora
