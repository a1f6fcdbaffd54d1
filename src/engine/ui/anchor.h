// Keeps its node at a side or corner of the screen, measured from a parent that stands at the screen's centre.
// The position that the scene gives the node is its first offset.
#pragma once

#include "engine/ui/widget.h"

namespace velmora {

class Anchor : public Component {
public:
    Side side = Side::Center;

    /// In UI units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void Place();

    Vec2 _offset{0};
    Vec2 _placedFor{0};
};

}  // namespace velmora
