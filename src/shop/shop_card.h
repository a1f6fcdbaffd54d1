// The rim and the coloured backdrop of a shop row. Scenes place one with <ShopCard/> (popups/shop/parts.xml).
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Image;

class ShopCard : public Component {
public:
    /// From 1, the plainest, to 6.
    void SetTier(int tier);

private:
    Ref<Image> rim, sky, haze;
    /// Rays and twinkles, which the plainest tier lacks.
    Ref<Node> shine;
};

}  // namespace velmora
