// Questions about what the player sees now, for play scripts and tests. Nothing has to have been drawn.
// Points and rectangles are screen pixels from the bottom left corner; FlipY turns them into a screenshot's, and back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace velmora::inspect {

Vec2 FlipY(Vec2 point);

/// The visible part of the node's own widget, or else of all that is shown below it. None when it is inactive, faded
/// out, clipped away or off the screen.
std::optional<Rect> ScreenRect(const Node& node);
inline bool IsOnScreen(const Node& node) {
    return ScreenRect(node).has_value();
}

/// The node that a touch at this point would press.
Ref<Node> NodeAt(Vec2 point);
/// A point where a touch reaches the node, a widget below it, or the button that it is part of. None when it is
/// covered.
std::optional<Vec2> TapPoint(const Node& node);

struct Item {
    Ref<Node> node;
    bool isButton = false;       ///< Anything that acts on a touch; otherwise a label.
    bool isCovered = false;      ///< Something else takes the touches there.
    bool isClipped = false;      ///< A panel or the screen's edge cuts a part off.
    bool isInteractable = true;  ///< False too while the screen that it is on has only just shown.
    bool isInList = false;       ///< It scrolls with a list.
    std::string text;            ///< Without colour codes; a button's is that of its first label.
    Rect rect;
    float shrink = 1;
};

/// The visible labels and buttons, back to front.
std::vector<Item> VisibleItems();
/// The figures that the UI shows, back to front, each with the rectangle round what it draws now.
std::vector<Item> VisibleFigures();

}  // namespace velmora::inspect
