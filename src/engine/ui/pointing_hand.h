// A picture that points at a widget, such as a hand that shows a new player the way. While something else lies over
// that widget, a window say, or the widget is not shown, the picture fades out, and it comes back once the widget is
// in the open again. It goes on the picture's own widget.
#pragma once

#include "engine/ui/widget.h"

namespace velmora {

class PointingHand : public Component {
public:
    Ref<Widget> target;

    /// Whether a touch on the middle of the target would reach it.
    static bool IsInTheOpen(const Widget& target);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Follow();

    bool _isHidden = false;
    float _shownAlpha = 1;
};

}  // namespace velmora
