#include "core/popups/popup_stack.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/panel.h"

namespace velmora {
namespace {

// content/scenes/scMain.xml lists the depths of everything else.
constexpr int kFirstPopupDepth = 100;
constexpr int kDepthPerPopup = 10;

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
}

void PopupStack::PopPopupStack(UISoundType sound) {
    if (_popupStack.empty()) return;
    PlayUiSound(sound);
    _popupStack.pop_back();
}

void PopupStack::RemoveFromPopupStack(Ref<Node> go) {
    std::erase_if(_popupStack, [&go](const StackPopupItem& item) { return item.go == go; });
}

bool PopupStack::IsExistInPopupStack(Ref<Node> go) const {
    return std::ranges::any_of(_popupStack, [&go](const auto& item) { return item.go && item.go->name == go->name; });
}

void PopupStack::PopToNearestRoot(Ref<Node> go, bool /*noCloseSound*/) {
    const auto root =
        std::find_if(_popupStack.rbegin(), _popupStack.rend(), [](const auto& item) { return item.isRoot; });
    if (root != _popupStack.rend() && root->go == go) return PopPopupStack();
    _popupStack.erase(root.base(), _popupStack.end());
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

CloseCallback PopupStack::Enter(Ref<Node> go, Ref<Object> hub, CloseCallback callback) {
    go->SetActive(true);
    PushPopupStack(go);
    return [this, go, hub, callback = std::move(callback)](bool result) {
        if (hub) RemoveFromPopupStack(go);
        if (callback) callback(result);
    };
}

}  // namespace velmora
