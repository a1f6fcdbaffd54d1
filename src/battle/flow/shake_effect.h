// Makes a widget wiggle every few seconds, to draw the eye.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class ShakeEffect : public Component {
public:
    bool isDisable = false;
    float delayTime = 3;

private:
    void OnStart() override;
    Routine Wiggle();
};

}  // namespace velmora
