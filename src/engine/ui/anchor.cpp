/*
 * Places the node at a share of the UI size plus an offset, and again when that size changes;
 * _placedFor holds the size last used, with zero for not placed yet.
 */
#include "engine/ui/anchor.h"

#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(Anchor, side);

void Anchor::SetOffset(Vec2 offset) {
    _offset = offset;
    Place();
}

void Anchor::OnLoad() {
    // An offset set before loading has already placed the node, and reading its position back
    // would count the side twice.
    const bool isPlaced = _placedFor != Vec2(0);
    if (!isPlaced) SetOffset(GetNode().LocalPosition());
}

void Anchor::OnEnable() {
    OnLateUpdate();
}

void Anchor::OnLateUpdate() {
    if (_placedFor != Screen::UiSize()) Place();
}

void Anchor::Place() {
    _placedFor = Screen::UiSize();
    GetNode().SetLocalPosition({(SidePoint(side) - 0.5f) * _placedFor + _offset, GetNode().LocalPosition().z});
}

}  // namespace velmora
