/*
 * Sizes a block of cells for the active children, shifts it so that the pivot lies on the node,
 * and fills it from the top left.
 */
#include "engine/ui/grid.h"

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(Grid, cell, columns, pivot);

void Grid::Reposition() {
    // Cleared first, so that a request made inside onReposition is kept for the next late update.
    _isRequested = false;
    const Rect bounds = CellBounds();
    const Vec2 first(bounds.min.x + cell.x / 2, bounds.max.y - cell.y / 2);
    int index = 0;
    for (const auto& child : GetNode().ChildList()) {
        if (!child->ActiveSelf()) continue;
        // Rows go down, hence the minus: with 3 columns, index 4 goes to (1, -1).
        const Vec2 place = columns > 0 ? Vec2(index % columns, -(index / columns)) : Vec2(index, 0);
        child->SetLocalPosition({first + place * cell, child->LocalPosition().z});
        ++index;
    }
    onReposition();
}

Rect Grid::CellBounds() const {
    const int count = std::ranges::count_if(GetNode().ChildList(), &Node::ActiveSelf);
    // Without children `across` would be 0 and the division below would fail.
    if (count == 0) return {};
    const int across = columns > 0 ? std::min(columns, count) : count;
    // Five children in 3 columns give 2 by 1 steps between centres, and so a block of 3 by 2
    // cells.
    const Vec2 betweenCentres = Vec2(across - 1, (count - 1) / across) * cell;
    return Rect::Around((0.5f - SidePoint(pivot)) * betweenCentres, betweenCentres + cell);
}

void Grid::OnLateUpdate() {
    if (_isRequested) Reposition();
}

}  // namespace velmora
