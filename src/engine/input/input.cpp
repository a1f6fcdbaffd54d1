/*
 * Turns a queue of posted events into a steady picture of one frame. Post only queues; BeginFrame
 * clears what belonged to the last frame and feeds the queue to the Take overloads until one
 * refuses. The refused event stays in front and holds back all behind it, so order is kept across
 * frames. The queries read the shared `state`, which events change only in BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace velmora {
namespace {

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    glm::vec2 pointer{};
    unsigned keysDown = 0;
    unsigned keysHeld = 0;
    int answering = 0;
} state;

unsigned Bit(Key key) {
    return 1u << static_cast<unsigned>(key);
}

// Each Take returns false when its event has to wait for the next frame.

bool Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(state.touches, event.id, &Touch::id);
    if (touch == state.touches.end()) {
        // A move or end without a known start is used up and ignored.
        if (event.phase != TouchPhase::Began) return true;
        state.touches.push_back({event.id, TouchPhase::Began, event.position});
    } else {
        const bool moves = event.phase == TouchPhase::Moved || event.phase == TouchPhase::Stationary;
        const bool keepsMoving = moves && touch->phase == TouchPhase::Moved;
        // Stationary here means that the touch has not changed in this frame. After a change, only
        // further moves on top of a move may join in; an end, say, waits.
        if (touch->phase != TouchPhase::Stationary && !keepsMoving) return false;
        if (event.phase == TouchPhase::Began || (moves && event.position == touch->position)) return true;
        touch->phase = moves ? TouchPhase::Moved : event.phase;
        // Must come before the position is overwritten. Moves from x 10 to 15 and then 18 in one
        // frame add up to a delta of 8.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    state.pointer = event.position;
    return true;
}

bool Take(const KeyEvent& event) {
    const unsigned bit = Bit(event.key);
    // A key that went down in this frame takes no more events until the next, so a quick release
    // cannot hide the press.
    if (state.keysDown & bit) return false;
    if (!event.down) {
        state.keysHeld &= ~bit;
        return true;
    }
    // A repeat reaches Events but does not count as a new press. A release never reaches Events.
    if (!event.repeat) {
        state.keysDown |= bit;
        state.keysHeld |= bit;
    }
    state.events.emplace_back(event);
    return true;
}

// Text and wheel events land here and never wait.
bool Take(const auto& event) {
    state.events.emplace_back(event);
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    // The view holds until the next BeginFrame or Reset.
    return state.touches;
}

int Input::TouchCount() {
    return static_cast<int>(state.touches.size());
}

std::optional<Touch> Input::FindTouch(int id) {
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    return touch == state.touches.end() ? std::nullopt : std::optional(*touch);
}

glm::vec2 Input::PointerPosition() {
    return state.pointer;
}

bool Input::KeyDown(Key key) {
    return state.keysDown & Bit(key);
}

bool Input::KeyHeld(Key key) {
    return state.keysHeld & Bit(key);
}

std::span<const InputEvent> Input::Events() {
    return state.events;
}

void Input::Post(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void Input::PostTap(glm::vec2 position) {
    Post(TouchEvent{0, TouchPhase::Began, position});
    // Waits in the queue for one frame, as the touch has just begun when BeginFrame reaches it.
    Post(TouchEvent{0, TouchPhase::Ended, position});
}

void Input::PostKeyPress(Key key) {
    Post(KeyEvent{key, true});
    Post(KeyEvent{key, false});
}

bool Input::HasQueuedEvents() {
    return !state.queue.empty();
}

Input::Answering::Answering() {
    // A count rather than a flag, so that nested answers end only with the outermost.
    ++state.answering;
}

Input::Answering::~Answering() {
    --state.answering;
}

bool Input::IsAnswering() {
    return state.answering > 0;
}

void Input::BeginFrame() {
    state.events.clear();
    state.keysDown = 0;
    // Ended touches stay for the frame they end in and go here. The others must be Stationary
    // before the queue is read, or Take would refuse their events.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // An event leaves the queue only once taken.
    while (!state.queue.empty() && std::visit([](const auto& event) { return Take(event); }, state.queue.front())) {
        state.queue.pop_front();
    }
}

void Input::Reset() {
    state = {};
}

}  // namespace velmora
