// Keeps the widgets at and below its node from answering a touch for a moment after the node shows, so that a finger
// meant for what lay there before presses none of them. A touch belongs to the widget that it came down on, so one
// that came down before then never presses them, however long it is held.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class TouchGuard : public Component {
public:
    /// How long after showing, in real time, touches are ignored.
    float seconds = 0.5f;

    /// Holds from now for that long too, for a node that shows at another's bidding (a question raised over a result,
    /// say) whose own guard is 0.
    void HoldFor(float holdSeconds);
    bool IsHolding() const;
    /// Whether a guard at or above the node holds now.
    static bool Holds(const Node& node);

private:
    void OnEnable() override;

    double _shownAt = 0, _heldUntil = 0;
};

}  // namespace velmora
