#include "online/popup_pvp_reward.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_actions.h"
#include "lobby/popup_star_info.h"
#include "online/pvp_widgets.h"
#include "tables/pvp_channel_table.h"

namespace velmora {

VELMORA_COMPONENT(PopupPvpReward, channelSprite, pvpCapsuleSprite, prevButton, nextButton, channelNameLabel, titleLabel,
                  rankingPointLabel, normalRewardItem, winPvPRewardItems, OnPrevButtonClick, OnNextButtonClick,
                  OnStarInfoButtonClick, OnCloseButtonClick);

void PopupPvpReward::Init(PvPChannelId channel, CloseCallback callback) {
    BeginPopup(std::move(callback));
    ShowPopupPvpReward(channel);
}

void PopupPvpReward::ShowPopupPvpReward(PvPChannelId channel) {
    _showRewardPvPChannelId = channel;
    const PvPChannelInfo row = PvPChannelTable::instance->GetPvPChannelInfo(channel);
    titleLabel->SetText(Tr("UIEtc/PvP_Reward_Title", ChannelName(channel)));
    channelNameLabel->SetText(ChannelName(channel));
    ShowChannelBadge(*channelSprite, channel);
    ShowCapsule(*pvpCapsuleSprite, row.CapsuleType);
    rankingPointLabel->SetText(ToText(row.PvPPoint));
    normalRewardItem->SetPvPRewardItem(row.NormalReward);
    for (std::size_t i = 0; i < winPvPRewardItems.size(); ++i) {
        winPvPRewardItems[i]->SetPvPRewardItem(row.WinRewardList.at(i));
    }
    ShowPageArrow(*prevButton, channel != PvPChannelId::Bronze);
    ShowPageArrow(*nextButton, channel != PvPChannelId::Challenge);
}

void PopupPvpReward::TurnPage(int step) {
    const auto channel = static_cast<PvPChannelId>(static_cast<int>(_showRewardPvPChannelId) + step);
    if (channel < PvPChannelId::Bronze || channel > PvPChannelId::Challenge) return PlayRefusal();
    PlayClick();
    ShowPopupPvpReward(channel);
}

void PopupPvpReward::OnStarInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowpopupStarInfoObj(StarTimeRewardType::Pvp);
}

}  // namespace velmora
