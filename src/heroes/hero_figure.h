// A fighter's live figure on a screen, standing on its node, which also carries the Skeleton.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

struct CharInfo;

class HeroFigure : public Component {
public:
    /// The figure is scaled down, if need be, to stay inside this.
    Vec2 fit{400, 400};
    /// UI units for each of the figure's.
    float maxScale = 34;

    /// A figure that is shown already carries on as it was.
    void Show(const CharInfo& row);
    /// Strikes once, and idles again.
    void Cheer();

private:
    std::string _charId;
};

}  // namespace velmora
