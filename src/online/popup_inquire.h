// The support popup: write to the studio, or fetch a reward that its support has left for this device.
#pragma once

#include "core/popups/popup.h"
#include "online/server_protocol.h"

namespace velmora {

class Label;

class PopupInquire : public Popup<PopupInquire> {
public:
    void Init(CloseCallback callback);
    void OnSupportMailButtonClick();
    void OnTarvonelDoorButtonClick();
    void OnCloseButtonClick() { EndPopup(); }

private:
    void OnReply(const std::optional<CouponResult_DB>& result);

    Ref<Label> descLabel;
};

}  // namespace velmora
