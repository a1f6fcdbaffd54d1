// Lays its active children out in cells, left to right and then downwards: when it starts and when asked.
#pragma once

#include "engine/ui/widget.h"

namespace velmora {

class Grid : public Component {
public:
    Vec2 cell{200, 200};
    /// 0 puts all children in one row; 1 makes a list.
    int columns = 0;
    /// Which of the cell centres lies on the node: with TopLeft that of the first cell, with Center the middle of all.
    Side pivot = Side::TopLeft;
    /// Called after each layout.
    Action onReposition;

    /// Lays out now.
    void Reposition();
    /// Lays out before this frame is drawn, or when next active.
    void RequestReposition() { _isRequested = true; }

    /// The cells that the active children take, in the node's space.
    Rect CellBounds() const;

private:
    void OnLateUpdate() override;

    bool _isRequested = true;
};

}  // namespace velmora
