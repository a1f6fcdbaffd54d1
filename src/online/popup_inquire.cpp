/*
 * Offers two ways to get help: composing an e-mail, or asking the server for a waiting reward. The
 * request needs no input from the player, and either outcome closes the popup once it has been
 * confirmed or received.
 */
#include "online/popup_inquire.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "online/my_server_db.h"
#include "online/server_rewards.h"

namespace velmora {

VELMORA_COMPONENT(PopupInquire, descLabel, OnSupportMailButtonClick, OnTarvonelDoorButtonClick, OnCloseButtonClick);

void PopupInquire::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    descLabel->SetTextKey(MyUtils::IsKoreaLanguage() ? "UISetting/SETTING_CS_LBL_Korea"
                                                     : "UISetting/SETTING_CS_LBL_Global");
}

void PopupInquire::OnSupportMailButtonClick() {
    PlayClick();
    MyUtils::ComposeEmail();
}

void PopupInquire::OnTarvonelDoorButtonClick() {
    if (!BeginRewardRequest()) return;
    // The routine belongs to this popup and ends with it, which is what allows the callback to
    // hold a bare this.
    Scheduler::Run(MyServerDB::Instance()->StartGameReward([this](const auto& result) { OnReply(result); }),
                   {.owner = this});
}

void PopupInquire::OnReply(const std::optional<CouponResult_DB>& result) {
    // An OK with an empty list counts as a failure here, so the success text never appears without
    // a reward.
    if (result && result->ServerErrorCode == ServerErrorCode::OK && !result->RewardList.empty()) {
        return ReceiveRewards(result->RewardList, Tr("UISetting/MS_SETTING_CS_Success"), [this] { EndPopup(); });
    }
    PlayRefusal();
    // Closes this popup only after the message has been answered, so the message is shown on top
    // of it.
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UISetting/MS_SETTING_CS_Fail"), {},
                                  PopupMsgBoxType::oneButton, [this](bool) { EndPopup(); });
}

}  // namespace velmora
