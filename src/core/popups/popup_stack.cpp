#include "core/popups/popup_stack.h"

#include "core/list_helper.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"

namespace velmora {
namespace {

// content/scenes/scMain.xml lists the depths of everything else.
constexpr int kFirstPopupDepth = 100;
constexpr int kDepthPerPopup = 10;
/// The name that the window frames give their close button.
constexpr std::string_view kCloseButton = "Close";

Ref<Node> CloseButtonOf(const Ref<Node>& popup) {
    const Ref<Node> close = popup ? popup->Find(kCloseButton) : Ref<Node>{};
    return close && close->Get<Button>() ? close : Ref<Node>{};
}

}  // namespace

void PopupStack::PushPopupStack(Ref<Node> go, bool isRoot, UISoundType sound) {
    PlayUiSound(sound);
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
    std::vector<Ref<Node>> covered;
    bool isCovered = false;
    for (auto item = _popupStack.rbegin(); item != _popupStack.rend(); ++item) {
        const Ref<Node> close = CloseButtonOf(item->go);
        if (!close) continue;
        // One that its popup has hidden is left to it.
        if (isCovered && (close->ActiveSelf() || ListHelper::Contains(_coveredCloseButtons, close))) {
            covered.push_back(close);
        }
        isCovered = true;
    }
    for (const Ref<Node>& close : _coveredCloseButtons) {
        if (close && !ListHelper::Contains(covered, close)) close->SetActive(true);
    }
    for (const Ref<Node>& close : covered) close->SetActive(false);
    _coveredCloseButtons = std::move(covered);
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
