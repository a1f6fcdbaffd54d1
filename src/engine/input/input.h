// Touches, keys and typed text, as they stand during one frame. The window and the play-script driver both post
// events here, so a script takes the same path as a finger. The mouse is touch 0.
// Positions are screen pixels from the bottom left corner, y up.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 delta{};  ///< Since the previous frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Escape is the back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End };

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
};
struct KeyEvent {
    Key key = Key::Escape;
    bool down = true;
    bool repeat = false;  ///< Auto-repeat, which only text fields heed.
};
/// Typed or pasted text, or, while `composing`, what an input method has put together so far.
struct TextEvent {
    std::string text;
    bool composing = false;
};
struct WheelEvent {
    glm::vec2 position{};
    float notches = 0;  ///< Positive away from the user.
};
using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

class Input {
public:
    /// The touches of this frame, oldest first, those that end in it included.
    static std::span<const Touch> Touches();
    static int TouchCount();
    static std::optional<Touch> FindTouch(int id);
    /// Where the latest touch is, or was.
    static glm::vec2 PointerPosition();

    /// Whether the key went down in this frame.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);

    /// The key, text and wheel events of this frame, in order.
    static std::span<const InputEvent> Events();

    /// Queues an event. A touch changes phase at most once a frame, so the quickest tap still takes two frames and the
    /// quickest swipe three.
    static void Post(InputEvent event);
    static void PostTap(glm::vec2 position);
    static void PostKeyPress(Key key);
    static bool HasQueuedEvents();

    /// While one lives, the game answers a touch or a key of the player's: what comes up then is the player's doing.
    class Answering {
    public:
        Answering();
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;
    };
    static bool IsAnswering();

    /// Takes queued events into the new frame. The frame loop calls it.
    static void BeginFrame();
    static void Reset();
};

}  // namespace velmora
