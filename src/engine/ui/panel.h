// Groups the nodes below it: it lifts them in the drawing and touch order, fades them and may clip them.
// A panel that has been moved far off the screen costs nothing to draw.
#pragma once

#include "engine/ui/widget.h"

namespace velmora {

class Panel : public Widget {
public:
    static void Describe(Schema<Panel>& schema);

    /// Added to that of the panel around it. A higher depth lies on top; within one depth, later nodes do.
    int depth = 0;
    /// Whether drawing and touches below it stop at its rectangle.
    bool clips = false;
};

}  // namespace velmora
