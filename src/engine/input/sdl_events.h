// Translates the window system's mouse, finger, key and text events into ours and posts them to Input.
#pragma once

#include <glm/vec2.hpp>

union SDL_Event;

namespace velmora {

/// The window system measures in points, which on a dense display are larger than `pixels`.
void PostSdlEvent(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels);

}  // namespace velmora
