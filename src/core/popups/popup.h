// The protocol of every popup. It is placed in the scene, inactive. The hub's opener activates it, puts it on the stack
// and calls its Init with a close callback; its close button and the back key call its OnCloseButtonClick.
#pragma once

#include <functional>

#include "engine/scene/instance.h"

namespace velmora {

using CloseCallback = std::function<void(bool)>;

/// Grows the node from nine tenths to its full size, whatever the time scale.
void PopIn(Ref<Node> node);

template <class T>
class Popup : public SingleInstance<T> {
public:
    CloseCallback callbackFunc;

protected:
    /// The start of an Init.
    void BeginPopup(CloseCallback callback) {
        callbackFunc = std::move(callback);
        PopIn(this->NodeRef());
    }

    /// The end of a DestroyMe: answers once and hides, unless the answer has opened the popup again.
    void EndPopup(bool result = true) {
        if (const CloseCallback callback = std::exchange(callbackFunc, nullptr)) callback(result);
        if (!callbackFunc) HidePopup();
    }

    virtual void HidePopup() { this->SetActive(false); }
};

}  // namespace velmora
