// Keeps the widgets at and below its node from answering a touch for a moment after the node shows, so that a finger
// meant for what lay there before presses none of them. A touch belongs to the widget that it came down on, so one
// that came down before then never presses them, however long it is held.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class TouchGuard : public Component {
public:
    static constexpr float kSeconds = 0.5f;

    /// How long after showing, in real time, touches are ignored.
    float seconds = kSeconds;

    bool IsHolding() const;
    /// Whether a guard at or above the node holds now.
    static bool Holds(const Node& node);
    /// Keeps the window from answering touches for that long in real time from now, whatever guard it has of its own;
    /// 0 ends what an earlier call set.
    static void HoldFromNow(Node& window, float holdSeconds);

private:
    void OnEnable() override;

    double _shownAt = 0, _heldUntil = 0;
};

}  // namespace velmora
