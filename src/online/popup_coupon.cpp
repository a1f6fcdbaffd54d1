/*
 * Turns a typed or prefilled code into one server request and handles its answer. The use button
 * starts the request, and OnReply either hands the rewards on and closes, or plays the refusal and
 * keeps the popup open.
 */
#include "online/popup_coupon.h"

#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/text_input.h"
#include "lobby/lobby_actions.h"
#include "online/my_server_db.h"
#include "online/server_rewards.h"

namespace velmora {

VELMORA_COMPONENT(PopupCoupon, couponNumberInput, OnUseCouponButtonClick, OnCloseButtonClick);

void PopupCoupon::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    couponNumberInput->SetPrompt(Tr("UIEtc/COUPON_Insert"));
}

void PopupCoupon::InitWithCoupon(const std::string& code, CloseCallback callback) {
    callbackFunc = std::move(callback);
    // Only fills the field; nothing is sent until the player presses the use button.
    couponNumberInput->SetValue(code);
}

void PopupCoupon::OnUseCouponButtonClick() {
    PlayClick();
    const std::string& code = couponNumberInput->Value();
    // Tested before BeginRewardRequest, so an empty field never begins a request.
    if (code.empty()) return ShowNotice(Tr("UIEtc/COUPON_NoExist"));
    if (!BeginRewardRequest()) return;
    // The server spends the coupon whether or not this popup is still open when it answers.
    Scheduler::Run(MyServerDB::Instance()->StartUseCoupon(code, [this](const auto& result) { OnReply(result); }),
                   {.owner = this});
}

void PopupCoupon::OnReply(const std::optional<CouponResult_DB>& result) {
    if (result && result->ServerErrorCode == ServerErrorCode::OK) {
        return ReceiveRewards(result->RewardList, Tr("UIEtc/COUPON_Reward"), [this] { EndPopup(); });
    }
    PlayRefusal();
    // An answer that is not OK blames the code; no answer at all is reported as an error.
    ShowNotice(Tr(result ? "UIEtc/COUPON_NoExist" : "UIEtc/COUPON_Error"));
}

}  // namespace velmora
