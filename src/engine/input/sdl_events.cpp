/*
 * Maps SDL events to Input events, with positions in pixels and y up. The left mouse button plays
 * touch 0, while fingers get the index of their slot in `fingers`, the one state kept between
 * calls. Keys go through a fixed table, and pasted text is posted just as typed text is.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/input/input.h"

namespace velmora {
namespace {

// Several codes may share one key, as both Enter keys do. A code not listed here posts no key
// event.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

/// The system's finger ids are arbitrary; ours are the lowest number that is free when the finger comes down.
std::array<std::optional<SDL_FingerID>, 10> fingers;

void PostFinger(const SDL_TouchFingerEvent& event, glm::vec2 pixels) {
    // Only touch screens count. A trackpad reports fingers too, but their positions are not places
    // on the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool down = event.type == SDL_FINGERDOWN;
    // A new finger looks for the first empty slot, a known one for the slot that holds its id.
    // With fingers in 0 and 1, lifting the first frees 0 for the next to come down.
    const auto slot = std::ranges::find(fingers, down ? std::nullopt : std::optional(event.fingerId));
    // Reached by a finger beyond the tenth, and by a move or lift of one that never got a slot.
    if (slot == fingers.end()) return;
    const TouchPhase phase = down                         ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    // SDL gives finger positions as fractions from the top left. On 800 by 600 pixels, (0.25,
    // 0.25) becomes (200, 450). The index still holds after a lift has emptied the slot.
    Input::Post(TouchEvent{static_cast<int>(slot - fingers.begin()), phase, glm::vec2(event.x, 1 - event.y) * pixels});
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keysym& key = event.keysym;
    const bool paste =
        (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
    // Holding the keys pastes again with each repeat, since a repeat also counts as pressed.
    if (down && paste) {
        char* text = SDL_GetClipboardText();
        // TextEvent copies the text into its own string, so the clipboard buffer can be freed
        // right after.
        Input::Post(TextEvent{text});
        SDL_free(text);
    }
    for (const auto& [code, ours] : kKeys) {
        if (code == key.sym) Input::Post(KeyEvent{ours, down, event.repeat != 0});
    }
}

}  // namespace

void PostSdlEvent(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels) {
    // Flips y in points and then scales to pixels. With 400 by 300 points on 800 by 600 pixels,
    // (100, 50) becomes (100, 250) and then (200, 500).
    const auto toScreen = [&](int x, int y) {
        return glm::vec2(x, points.y - static_cast<float>(y)) * pixels / points;
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase = event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
                Input::Post(TouchEvent{0, phase, toScreen(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse without the left button posts nothing, so hovering leaves the
            // pointer position alone.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                Input::Post(TouchEvent{0, TouchPhase::Moved, toScreen(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEWHEEL:
            // Both wheel axes fold into one number: a notch to the right counts as -1, like one
            // towards the user.
            Input::Post(WheelEvent{toScreen(event.wheel.mouseX, event.wheel.mouseY),
                                   event.wheel.preciseY - event.wheel.preciseX});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: PostFinger(event.tfinger, pixels); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        case SDL_TEXTINPUT: Input::Post(TextEvent{event.text.text}); break;
        // Marked as composing, so that a reader can tell unfinished input from text that is
        // settled.
        case SDL_TEXTEDITING: Input::Post(TextEvent{event.edit.text, true}); break;
        default: break;
    }
}

}  // namespace velmora
