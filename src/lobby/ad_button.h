// A button that offers something for a rewarded video. It is purple and pulses while one can be watched, and is grey
// otherwise. Scenes place one with <AdButton/> (kit/rewards.xml).
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Image;
class Label;

class AdButton : public Component {
public:
    /// Only on a button that shows gold.
    Ref<Label> goldLabel;

    void SetAvailable(bool isAvailable);

private:
    Ref<Image> adSprite, goldSprite;
    Ref<Label> adLabel;
};

}  // namespace velmora
