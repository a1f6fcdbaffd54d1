// How the simulated player works the menus: by the handlers of their buttons, which spares it scrolling and waiting.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace velmora::campaign {

/// Throws when the component's node has no such handler.
void Press(const Component& owner, std::string_view handler);
/// The same on each `Row` that is shown below the screen.
template <class Row>
void PressEach(const Component& screen, std::string_view handler) {
    for (const Ref<Row>& row : screen.GetNode().GetAllInChildren<Row>()) Press(*row, handler);
}

/// Closes or declines the topmost popups until only so many are left.
void ClosePopups(int keep = 0);

}  // namespace velmora::campaign
