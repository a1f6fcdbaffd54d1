// The look of one tab among those of its parent node. It shows which is chosen; the screen switches the pages.
#pragma once

#include "engine/scene/component.h"
#include "player/common_data.h"

namespace velmora {

class Image;
class Label;

class TabBtn : public Component {
public:
    /// Looks chosen, and makes its siblings look closed.
    void SelectTab() { SelectTab(LabelSize::Large); }
    /// The same, with the captions at this size.
    void SelectTab(LabelSize captionSize);
    void OnClick() { SelectTab(); }

private:
    void OnEnable() override {
        if (isInitTab) SelectTab();
    }
    void ShowChosen(bool isChosen, LabelSize captionSize);

    Ref<Label> nameLabel;
    Ref<Image> tabSprite;
    /// Selects itself whenever it becomes active.
    bool isInitTab = false;
};

}  // namespace velmora
