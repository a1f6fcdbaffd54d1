// The bar over a fighter's head: green for the player's side, yellow for the enemy's, on red for what is lost.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Image;
class ProgressBar;

class HPBar : public Component {
public:
    /// `orderLayer` is the fighter's; the bar lies just over it.
    void Init(bool isUnit, bool isShowOnStart, int orderLayer);
    /// From 0 to 1. It also shows the bar.
    void UpdateValue(float value);
    void Hide();

private:
    Ref<ProgressBar> progressBar;
    /// The other two hang below it, and hide with it.
    Ref<Image> bgBar;
    Ref<Image> frame;
};

}  // namespace velmora
