#include "core/popups/popup_stack.h"

#include <algorithm>
#include <optional>

#include "core/list_helper.h"
#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/touch_guard.h"

namespace velmora {
namespace {

// content/scenes/scMain.xml lists the depths of everything else.
constexpr int kFirstPopupDepth = 100;
constexpr int kDepthPerPopup = 10;
/// The names that the window frames give themselves, their close button and their title ribbon.
constexpr std::string_view kFrame = "Frame";
constexpr std::string_view kCloseButton = "Close";
constexpr std::string_view kRibbon = "Frame/Ribbon";
/// Room for rounding, in UI units.
constexpr float kSlack = 0.5f;

Ref<Node> CloseButtonOf(const Ref<Node>& popup) {
    const Ref<Node> close = popup ? popup->Find(kCloseButton) : Ref<Node>{};
    return close && close->Get<Button>() ? close : Ref<Node>{};
}

Ref<Node> RibbonOf(const Ref<Node>& popup) {
    return popup ? popup->Find(kRibbon) : Ref<Node>{};
}

/// The box round a widget of the popup, in the world, where it lies once the popup has popped in to its full size.
std::optional<Rect> RestBounds(const Node& popup, const Ref<Node>& part) {
    const Ref<Widget> widget = part ? part->Get<Widget>() : nullptr;
    if (!widget) return std::nullopt;
    const Vec3 at = popup.LocalPosition();
    const Affine around = popup.Parent() ? popup.Parent()->LocalToWorld() : Affine{};
    const Affine atRest = around * Affine::From({at.x, at.y}, popup.LocalRotation(), Vec2(1));
    return (atRest * popup.LocalToWorld().Inverse() * part->LocalToWorld()).Bounds(widget->LocalRect());
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.IsEmpty() || (inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
                               inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack);
}

/// Whether `inner` lies wholly within the two rectangles together.
bool HoldTogether(const Rect& first, const Rect& second, const Rect& inner) {
    const float low = std::max(inner.min.y, first.min.y), high = std::min(inner.max.y, first.max.y);
    const Rect beyondFirst[] = {
        {{inner.min.x, std::max(inner.min.y, first.max.y)}, inner.max},
        {inner.min, {inner.max.x, std::min(inner.max.y, first.min.y)}},
        {{inner.min.x, low}, {std::min(inner.max.x, first.min.x), high}},
        {{std::max(inner.min.x, first.max.x), low}, {inner.max.x, high}},
    };
    return std::ranges::all_of(beyondFirst, [&](const Rect& part) { return Holds(second, part); });
}

bool HasCloseButton(const Ref<Node>& /*popup*/, const Ref<Node>& /*close*/, const Ref<Node>& above) {
    return static_cast<bool>(CloseButtonOf(above));
}

/// Whether the popup's ribbon runs into the frame of the one above, or its ribbon, and sticks out of them.
bool PokesOut(const Ref<Node>& popup, const Ref<Node>& ribbon, const Ref<Node>& above) {
    const std::optional<Rect> frame = above ? RestBounds(*above, above->Find(kFrame)) : std::nullopt;
    const std::optional<Rect> own = RestBounds(*popup, ribbon);
    if (!frame || !own) return false;
    const Rect title = RestBounds(*above, RibbonOf(above)).value_or(*frame);
    return (own->Overlaps(*frame) || own->Overlaps(title)) && !HoldTogether(*frame, title, *own);
}

/// Hides each popup's part that one above it covers, and shows again those in `hidden` that nothing covers now.
void HideCovered(const std::vector<StackPopupItem>& stack, Ref<Node> (*partOf)(const Ref<Node>&),
                 bool (*covers)(const Ref<Node>& popup, const Ref<Node>& part, const Ref<Node>& above),
                 std::vector<Ref<Node>>& hidden) {
    std::vector<Ref<Node>> covered;
    for (auto item = stack.begin(); item != stack.end(); ++item) {
        const Ref<Node> part = partOf(item->go);
        // One that its popup has hidden is left to it.
        if (!part || !(part->ActiveSelf() || ListHelper::Contains(hidden, part))) continue;
        const auto coversPart = [&](const StackPopupItem& above) { return covers(item->go, part, above.go); };
        if (std::any_of(std::next(item), stack.end(), coversPart)) covered.push_back(part);
    }
    for (const Ref<Node>& part : hidden) {
        if (part && !ListHelper::Contains(covered, part)) part->SetActive(true);
    }
    for (const Ref<Node>& part : covered) part->SetActive(false);
    hidden = std::move(covered);
}

}  // namespace

void PopupStack::PushPopupStack(Ref<Node> go, bool isRoot, UISoundType sound) {
    PlayUiSound(sound);
    // A window that comes up by itself, not at a touch or key of the player's (a question that a screen asks, a new
    // hero, a notice), comes up under a finger that may be busy with what lay there. One that the player opens takes
    // touches at once, though it came up by itself before.
    if (go) TouchGuard::HoldFromNow(*go, Input::IsAnswering() ? 0 : TouchGuard::kSeconds);
    RemoveFromPopupStack(go);
    _popupStack.push_back({go, isRoot});
    int depth = kFirstPopupDepth;
    for (const StackPopupItem& item : _popupStack) {
        if (const auto panel = item.go ? item.go->Get<Panel>() : nullptr) panel->depth = depth;
        depth += kDepthPerPopup;
    }
    ShowOneWayOut();
}

void PopupStack::PopPopupStack(UISoundType sound) {
    if (_popupStack.empty()) return;
    PlayUiSound(sound);
    _popupStack.pop_back();
    ShowOneWayOut();
}

void PopupStack::RemoveFromPopupStack(Ref<Node> go) {
    std::erase_if(_popupStack, [&go](const StackPopupItem& item) { return item.go == go; });
    ShowOneWayOut();
}

void PopupStack::ClearPopupStack() {
    _popupStack.clear();
    ShowOneWayOut();
}

bool PopupStack::IsExistInPopupStack(Ref<Node> go) const {
    return std::ranges::any_of(_popupStack, [&go](const auto& item) { return item.go && item.go->name == go->name; });
}

void PopupStack::PopToNearestRoot(Ref<Node> go, bool /*noCloseSound*/) {
    const auto root =
        std::find_if(_popupStack.rbegin(), _popupStack.rend(), [](const auto& item) { return item.isRoot; });
    if (root != _popupStack.rend() && root->go == go) return PopPopupStack();
    _popupStack.erase(root.base(), _popupStack.end());
    ShowOneWayOut();
}

std::string PopupStack::DumpPopupStack() const {
    std::string names;
    for (const StackPopupItem& item : _popupStack) names.insert(0, ", " + (item.go ? item.go->name : ""));
    return "DumpPopupStack: " + names;
}

void PopupStack::CloseTopPopup() {
    if (_popupStack.empty()) return;
    if (const Ref<Node> top = _popupStack.back().go) top->SendMessage("OnCloseButtonClick");
}

void PopupStack::ShowOneWayOut() {
    HideCovered(_popupStack, CloseButtonOf, HasCloseButton, _coveredCloseButtons);
    HideCovered(_popupStack, RibbonOf, PokesOut, _coveredRibbons);
}

CloseCallback PopupStack::Enter(Ref<Node> go, Ref<Object> hub, CloseCallback callback) {
    go->SetActive(true);
    PushPopupStack(go);
    return [this, go, hub, callback = std::move(callback)](bool result) {
        if (hub) RemoveFromPopupStack(go);
        if (callback) callback(result);
    };
}

}  // namespace velmora
