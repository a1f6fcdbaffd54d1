/*
 * Turns the frame's touches into press, drag and tap calls on widgets and on the lists around
 * them, then gives wheel turns to the list under the pointer and typing to the focused field.
 * Begin picks the widget and records a Press under the touch id. Move and End work from that
 * record, so a touch without one is ignored until it ends. The records and the touch being routed
 * sit in a Routing shared through the World.
 */
#include "engine/ui/touch_router.h"

#include <map>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_guard.h"

namespace velmora {
namespace {

/// One touch, from the widget that it came down on to its end.
struct Press {
    Ref<Widget> widget;
    Ref<ScrollView> list;
    Vec2 start{0};
    bool isDrag = false;
    /// Whether the widget was told of the press, and so is owed the release.
    bool isHeard = false;
};

struct Routing {
    std::map<int, Press> presses;
    Touch current;
};

Routing& State() {
    return World::Get().Shared<Routing>();
}

bool IsLive(const Ref<Widget>& widget) {
    return widget && widget->IsActiveAndEnabled() && widget->IsInteractable();
}

Ref<ScrollView> ListAround(const Ref<Widget>& widget) {
    const Ref<ScrollView> list = widget ? widget->GetNode().GetInParents<ScrollView>() : nullptr;
    return list && list->IsEnabled() ? list : nullptr;
}

void Begin(const Touch& touch) {
    const Ref<Widget> widget = TouchRouter::WidgetAt(touch.position);
    // Runs before the null check below, so that a touch on empty space takes the focus away too.
    if (const Ref<TextInput> field = TextInput::Focused(); field && field.Get() != widget.Get()) field->SetFocus(false);
    if (!widget) return;

    Press press{widget, ListAround(widget), touch.position};
    for (const auto& [id, other] : State().presses) {
        // A second finger on the same widget, or anywhere in the same list, gets no record, so its
        // moves and release do nothing.
        if (other.widget == widget || (press.list && other.list == press.list)) return;
    }
    // A touch that stops a moving list is not meant for whatever happens to be passing under it, and one that comes
    // down on a screen that has only just shown was meant for what lay there before.
    press.isHeard =
        IsLive(widget) && !TouchGuard::Holds(widget->GetNode()) && !(press.list && press.list->IsCoasting());
    // An unheard press is recorded too: it can still drag the list, and End must let go of the
    // hold taken here.
    State().presses[touch.id] = press;
    if (press.list) press.list->Hold(true);
    if (!press.isHeard) return;
    widget->ShowPressed(true);
    widget->onPress(true);
}

void Move(const Touch& touch, Press& press) {
    const Vec2 strayed = touch.position - press.start;
    // The distance is measured in UI units. At 0.5 units per pixel, a stray of 40 pixels is 20
    // units and still a tap, while 50 pixels is 25 and a drag.
    const bool startsDrag = !press.isDrag && Length(strayed) * Screen::UiUnitsPerPixel() > TouchRouter::kDragThreshold;
    press.isDrag |= startsDrag;
    if (startsDrag && press.widget) press.widget->ShowPressed(false);
    // The first drag step hands over the whole way from the start, so the list catches up with
    // what the threshold held back.
    if (press.isDrag && press.list) press.list->DragBy(startsDrag ? strayed : touch.delta);
    if (press.isHeard && IsLive(press.widget)) press.widget->onDrag(touch.delta);
}

void End(const Touch& touch, const Press& press) {
    if (press.list) press.list->Hold(false);
    if (!press.isHeard || !press.widget) return;
    // A popup that has opened over the widget since the press takes the tap away.
    const bool isTap =
        touch.phase == TouchPhase::Ended && !press.isDrag && TouchRouter::WidgetAt(press.start) == press.widget;
    press.widget->ShowPressed(false);
    // A widget that stopped being interactable during the press still gets its release, but then
    // no tap.
    if (press.widget->IsActiveAndEnabled()) press.widget->onPress(false);
    if (isTap && IsLive(press.widget)) press.widget->onTap();
}

void Route(const Touch& touch) {
    State().current = touch;
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    const auto found = State().presses.find(touch.id);
    if (found == State().presses.end()) return;
    if (touch.delta != Vec2(0)) Move(touch, found->second);
    // Extracting takes the record out of the map before End runs any callback, so nothing they do
    // to `presses` can invalidate it.
    if (touch.IsOver()) End(touch, State().presses.extract(found).mapped());
}

void Route(const InputEvent& event) {
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        if (const auto list = ListAround(TouchRouter::WidgetAt(wheel->position))) list->Wheel(wheel->notches);
    } else if (const Ref<TextInput> field = TextInput::Focused()) {
        if (const auto* text = std::get_if<TextEvent>(&event)) field->Handle(*text);
        if (const auto* key = std::get_if<KeyEvent>(&event)) field->Handle(*key);
    }
}

}  // namespace

int TouchRouter::CurrentTouchId() {
    return State().current.id;
}

Vec2 TouchRouter::CurrentTouchPosition() {
    return State().current.position;
}

Ref<Widget> TouchRouter::WidgetAt(Vec2 screen) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::ranges::reverse(cameras);
    for (const Ref<Camera>& camera : cameras) {
        const Ref<Node> node = camera->isUi ? camera->HitTest(screen) : nullptr;
        if (!node) continue;
        for (const auto& component : node->Components()) {
            // If no component of the hit node takes touches, the search goes on with the next
            // camera.
            if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->TakesTouches()) return widget;
        }
    }
    return {};
}

void TouchRouter::Dispatch() {
    const Input::Answering answering;
    for (const Touch& touch : Input::Touches()) Route(touch);
    for (const InputEvent& event : Input::Events()) Route(event);
}

}  // namespace velmora
