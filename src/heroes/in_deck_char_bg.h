// One of the roster's eight team slots. In use mode a tap puts the selected hero into it.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Image;

class InDeckCharBg : public Component {
public:
    Ref<Image> selectPointSprite;
    int index = 0;

    void SelectInDechCharBg();
};

}  // namespace velmora
