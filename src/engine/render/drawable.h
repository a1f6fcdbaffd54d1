// A component that draws. While it is active and enabled, each camera that sees its layer calls Draw in its turn;
// the alpha and clipping of the widgets above it are applied for it.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class DrawList;
template <class T>
class Schema;

class Drawable : public Component {
public:
    /// In the world a higher order lies on top. In the UI it only orders figures that follow one another.
    int sortingOrder = 0;

    /// Must change nothing that the game can see: a run without a window never calls it.
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace velmora
