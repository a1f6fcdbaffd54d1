/*
 * Tells what is on the screen, where it is, and whether a tap would reach it. Survey walks the
 * stage of every camera and lists what is in view, and the queries search that list for
 * rectangles, cover and clipping. TapPoint and NodeAt also ask the TouchRouter which widget a
 * touch would hit. The entries hold plain pointers to nodes and widgets, so a list serves just the
 * call that made it.
 */
#include "engine/ui/inspect.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_guard.h"
#include "engine/ui/touch_router.h"

namespace velmora::inspect {
namespace {

/// A figure has no rectangle, so a small one round its feet stands for it.
constexpr Vec2 kFigureSpot{2, 2};
/// Where on a widget a tap is tried, as shares of each side: the middle first.
constexpr float kTapShares[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};

// Both rectangles are in screen space, and the difference between them is what the clip took away.
// Without a widget the entry is a figure or other drawable, which takes no touches.
struct Shown {
    Node* node = nullptr;
    Widget* widget = nullptr;
    Rect rect;  ///< The part that is in view.
    Rect whole;
    int rank = 0;
    bool isUi = false;

    bool TakesTouches() const { return isUi && widget && widget->TakesTouches(); }
};

/// Everything of which some part is in view, back to front.
std::vector<Shown> Survey() {
    // The order carries meaning: TouchedAt searches from the end, and IsCoveredAt compares
    // positions in the list.
    std::vector<Shown> shown;
    for (const Ref<Camera>& camera : Camera::All()) {
        for (const Staged& item : Stage(*camera)) {
            Node& node = item.drawable->GetNode();
            const Affine toScreen = camera->View() * node.LocalToWorld();
            Rect rect = Rect::Around(toScreen.origin, kFigureSpot);
            if (item.widget) rect = toScreen.Bounds(item.widget->LocalRect());
            // A label counts by its printed text, since its box may be far larger or smaller than
            // the words.
            if (const auto* label = dynamic_cast<Label*>(item.widget); label && !label->Text().empty()) {
                rect = toScreen.Bounds(label->PrintedRect());
            }
            const Rect inView = rect.Intersection(item.clip);
            if (!inView.IsEmpty()) shown.push_back({&node, item.widget, inView, rect, item.rank, camera->isUi});
        }
    }
    return shown;
}

bool ActsOnTouch(const Widget& widget) {
    // A Button counts even with no action set, so that one still shows up as a button.
    return widget.onTap || widget.onPress || widget.onDrag || dynamic_cast<const Button*>(&widget);
}

/// What a list or the battlefield has merely scrolled out of view does not count.
bool IsClipped(const Shown& item) {
    constexpr float kRounding = 0.5f;
    Vec2 lost = item.whole.Size() - item.rect.Size();
    // Loss along the list's own axis is forgiven. In a vertical list, a row with 40 of its 100
    // units in view is not clipped, but one cut by 10 at the side is.
    if (const Ref<ScrollView> list = item.node->GetInParents<ScrollView>()) {
        (list->axis == Axis::Horizontal ? lost.x : lost.y) = 0;
    }
    return item.isUi && std::max(lost.x, lost.y) > kRounding;
}

/// The topmost of `shown` that takes a touch at the point.
const Shown* TouchedAt(const std::vector<Shown>& shown, Vec2 point) {
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [point](const Shown& item) {
        return item.TakesTouches() && item.rect.Contains(point);
    });
    return found == shown.rend() ? nullptr : &*found;
}

/// Whether what a touch reaches at the point lies over `entry`, as a popup lies higher or covers the screen. A card's
/// own touch area may lie over its labels.
bool IsCoveredAt(const std::vector<Shown>& shown, const Shown& entry, Vec2 point) {
    const Shown* over = TouchedAt(shown, point);
    // Comparing addresses works because `entry` must be an element of `shown` itself, not a copy;
    // a later element lies in front. `over` has a widget, since it takes touches.
    return over && over > &entry && (over->rank > entry.rank || over->widget->stretch == Stretch::Both);
}

bool IsInList(const Node& node) {
    return static_cast<bool>(node.GetInParents<ScrollView>());
}

template <class Accept>
std::optional<Vec2> FindPoint(const Rect& rect, Accept accept) {
    // Tries up to 25 points and returns the first accepted, so a partly covered widget still
    // yields one. A rectangle at (100, 200) of 80 by 40 starts with (140, 220).
    for (float y : kTapShares) {
        for (float x : kTapShares) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (accept(point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Vec2 FlipY(Vec2 point) {
    // Converts between y counted upwards and y counted downwards, and undoes itself when applied
    // twice.
    return {point.x, Screen::Size().y - point.y};
}

std::optional<Rect> ScreenRect(const Node& node) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> below;
    for (const Shown& item : Survey()) {
        // The node's own widget decides, even if parts below it were met earlier. A node without
        // one gets the union of what is in view below it.
        if (item.node == &node && item.widget) return item.rect;
        // The first entry is joined with itself, so no empty rectangle at the origin stretches the
        // result.
        if (item.node->IsWithin(node)) below = below.value_or(item.rect).Union(item.rect);
    }
    return below;
}

Ref<Node> NodeAt(Vec2 point) {
    // Asks the router and not Survey, so the answer follows the real path of a touch.
    const Ref<Widget> widget = TouchRouter::WidgetAt(point);
    return widget ? widget->NodeRef() : nullptr;
}

std::optional<Vec2> TapPoint(const Node& node) {
    const std::optional<Rect> rect = ScreenRect(node);
    if (!rect) return std::nullopt;
    const Ref<Widget> own = node.Get<Widget>();
    // Decides how strict the search is: a node that takes touches must be hit itself, while others
    // may be reached through a relative.
    const bool takesItself = own && own->TakesTouches();
    const Ref<Camera> camera = Camera::Seeing(node);
    const bool isInWorld = camera && !camera->isUi;
    return FindPoint(*rect, [&](Vec2 point) {
        const Ref<Widget> hit = TouchRouter::WidgetAt(point);
        // The world is touched through a drag surface, if through anything.
        if (isInWorld) return !hit || hit->onDrag;
        // Also answers no when nothing is hit, so the line below can rely on `hit`.
        if (!hit || takesItself) return hit && &hit->GetNode() == &node;
        // A caption is tapped through the button above it, and a plain group through a widget
        // inside it. A parent that takes touches but does nothing with them does not count.
        return hit->GetNode().IsWithin(node) || (node.IsWithin(hit->GetNode()) && ActsOnTouch(*hit));
    });
}

std::vector<Item> VisibleItems() {
    const std::vector<Shown> shown = Survey();
    std::vector<Item> items;
    // By reference, because the cover tests compare the address of `entry` with elements of
    // `shown`.
    for (const Shown& entry : shown) {
        Item item{
            .node = entry.node, .isClipped = IsClipped(entry), .isInList = IsInList(*entry.node), .rect = entry.rect};
        Ref<Label> label = dynamic_cast<Label*>(entry.widget);
        if (entry.TakesTouches() && ActsOnTouch(*entry.widget)) {
            item.isButton = true;
            item.isInteractable = entry.widget->IsInteractable() && !TouchGuard::Holds(*entry.node);
            // A button is covered only when none of the tried points reaches it.
            item.isCovered = !FindPoint(entry.rect, [&](Vec2 point) { return TouchedAt(shown, point) == &entry; });
            // A button takes its text from a label below it, if there is one.
            label = entry.node->GetInChildren<Label>();
        } else if (label && !label->Text().empty()) {
            // Text is judged by its centre alone, since it need not take touches itself.
            item.isCovered = IsCoveredAt(shown, entry, entry.rect.Centre());
        } else {
            // Drops plain pictures and empty labels, which offer nothing to read or tap.
            continue;
        }
        if (label) {
            item.text = label->PlainText();
            item.shrink = label->Shrink();
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<Item> VisibleFigures() {
    const std::vector<Shown> shown = Survey();
    std::vector<Item> figures;
    for (const Shown& entry : shown) {
        const Ref<Skeleton> figure = entry.widget ? nullptr : entry.node->Get<Skeleton>();
        // Only figures drawn by a UI camera pass; for the rest the camera stays null and they are
        // skipped.
        const Ref<Camera> camera = figure && entry.isUi ? Camera::Seeing(*entry.node) : nullptr;
        if (!camera) continue;
        // Survey gave the figure just a small spot, so its skeleton's bounds supply the real area.
        // It is not cut to the view and may reach beyond the screen.
        const Rect drawn = (camera->View() * entry.node->LocalToWorld()).Bounds(figure->Bounds());
        figures.push_back({.node = entry.node,
                           .isCovered = IsCoveredAt(shown, entry, drawn.Centre()),
                           .isInList = IsInList(*entry.node),
                           .rect = drawn});
    }
    return figures;
}

}  // namespace velmora::inspect
