// Hands each frame's touches, wheel turns and typing to the widgets. A touch belongs to the widget it came down on.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace velmora {

class ScrollView;

class TouchRouter {
public:
    /// A touch that strays this many UI units is a drag, and no tap.
    static constexpr float kDragThreshold = 24;

    /// Inside a touch callback, the touch that it is about.
    static int CurrentTouchId();
    static Vec2 CurrentTouchPosition();

    /// The widget that a touch at this screen point would press. Only what UI cameras show takes touches.
    static Ref<Widget> WidgetAt(Vec2 screen);
    static bool IsOverUi(Vec2 screen) { return static_cast<bool>(WidgetAt(screen)); }

    /// The frame loop calls this as the World's input step.
    static void Dispatch();
};

}  // namespace velmora
