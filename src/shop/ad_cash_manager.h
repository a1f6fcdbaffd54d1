// The lobby's button that offers gems for a video.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Image;
class Label;

class AdCashManager : public SingleInstance<AdCashManager> {
public:
    /// Opens the offer; without a loaded video it does nothing.
    void OnGetAdCash();
    void Init() {}

    // Nothing calls these, so the button keeps the look that its scene gives it. They are in shops_unused.cpp.
    void ActiveButtonImg() { ShowAvailable(true); }
    /// The time until the offer's cool-down ends.
    void SetAdCash();
    Routine _Init();

private:
    void ShowAvailable(bool isAvailable);

    Ref<Label> coolTimeLabel, cashValueLabel;
    Ref<Image> adCashButton, adImgSprite, cashSprite;
};

}  // namespace velmora
