// The popups that are open, the latest on top: what the hubs of the main scene and of the title have in common.
// A popup has one entry however often it is opened, and its panel lies above those opened before it.
#pragma once

#include "core/popups/popup.h"
#include "core/sound/sound_types.h"

namespace velmora {

struct StackPopupItem {
    Ref<Node> go;
    bool isRoot = false;
};

class PopupStack {
public:
    void PushPopupStack(Ref<Node> go, bool isRoot = false, UISoundType sound = UISoundType::none);
    void PopPopupStack(UISoundType sound = UISoundType::none);
    void RemoveFromPopupStack(Ref<Node> go);
    void ClearPopupStack();
    /// True when no popup is open.
    bool IsRootPopup() const { return _popupStack.empty(); }
    /// Bottom first.
    const std::vector<StackPopupItem>& GetPopupStack() const { return _popupStack; }

    /// Compares names, not identity.
    bool IsExistInPopupStack(Ref<Node> go) const;
    void PopToNearestRoot(Ref<Node> go, bool noCloseSound);
    std::string DumpPopupStack() const;

protected:
    /// What the back key does to the top popup. One without an OnCloseButtonClick stays.
    void CloseTopPopup();

    /// Stacks the popup, and gives the callback for its Init: it takes the entry off again and passes the answer on.
    CloseCallback Enter(Ref<Node> go, Ref<Object> hub, CloseCallback callback);

private:
    /// A popup's close button hides while a popup with a close button of its own lies above it, and shows again when
    /// that one has gone: the player sees one way out. Its title ribbon hides while it would stick out of the frame of
    /// a popup above that it runs into, so that no covered title pokes out round the one on top. Runs after every
    /// change to the stack.
    void ShowOneWayOut();

    std::vector<StackPopupItem> _popupStack;
    /// The close buttons and ribbons that ShowOneWayOut hid, and only those, come back.
    std::vector<Ref<Node>> _coveredCloseButtons, _coveredRibbons;
};

}  // namespace velmora
