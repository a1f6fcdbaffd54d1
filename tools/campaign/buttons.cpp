/*
 * Works popups and buttons by sending messages to their nodes, and turns a message that nobody
 * handles into an Error.
 */
#include "campaign/buttons.h"

#include "core/popups/popup_manager.h"
#include "engine/base/error.h"
#include "engine/text/format.h"

namespace velmora::campaign {

void Press(const Component& owner, std::string_view handler) {
    if (!owner.GetNode().SendMessage(handler)) throw Error(Format("{0} has no {1}", owner.GetNode().Path(), handler));
}

void ClosePopups(int keep) {
    constexpr int kMostPresses = 100;
    const std::vector<StackPopupItem>& open = PopupManager::instance->GetPopupStack();
    for (int presses = 0; std::ssize(open) > keep; ++presses) {
        const Ref<Node> top = open.back().go;
        // Cancel is tried first, and close only if the node has no cancel handler. `open` refers
        // to the live stack, so its size shows whether the press worked.
        const bool isAnswered = top->SendMessage("OnCancelButtonClick") || top->SendMessage("OnCloseButtonClick");
        if (!isAnswered || presses == kMostPresses) throw Error(top->Path() + " does not close");
    }
}

}  // namespace velmora::campaign
