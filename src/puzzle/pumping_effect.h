// Makes a button breathe every few seconds: it squeezes, swells and settles.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class PumpingEffect : public Component {
public:
    /// Skips whole pulses; one that has begun runs to its end.
    bool isDisable = false;
    float delayTime = 3;
    float minSize = 0.6f;
    float maxSize = 1.4f;

private:
    void OnStart() override;
    Routine Breathe();

    float _pumpingTime = 0.2f;
};

}  // namespace velmora
