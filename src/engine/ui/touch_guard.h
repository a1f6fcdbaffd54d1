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

    bool IsHolding() const;
    /// Whether a guard at or above the node holds now.
    static bool Holds(const Node& node);
    /// A window raised while some guard holds, such as a question that a screen asks as it shows, comes up under the
    /// same finger: it ignores touches from now for as long as that guard was set to, and later showings take them.
    static void PassOnTo(Node& window);

private:
    void OnEnable() override;
    /// How long this guard holds from its showing or from its last hand-on, whichever is later.
    float Span() const;

    double _shownAt = 0, _heldSince = 0;
    float _heldFor = 0;
};

}  // namespace velmora
