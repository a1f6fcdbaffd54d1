// Sends a coupon code to the game server and grants what comes back. A refusal leaves it open for another try.
#pragma once

#include "core/popups/popup.h"
#include "online/server_protocol.h"

namespace velmora {

class TextInput;

class PopupCoupon : public Popup<PopupCoupon> {
public:
    /// The field keeps what it held.
    void Init(CloseCallback callback);
    /// For a code that came with a link.
    void InitWithCoupon(const std::string& code, CloseCallback callback);
    void OnUseCouponButtonClick();
    void OnCloseButtonClick() { EndPopup(); }

private:
    void OnReply(const std::optional<CouponResult_DB>& result);

    Ref<TextInput> couponNumberInput;
};

}  // namespace velmora
