/*
 * Fills one popup with a single channel's rewards and refills it in place when the player turns a
 * page. Init opens the popup and draws the given channel; the arrows go through TurnPage, which
 * looks up the shown channel in kPvPChannels and draws its neighbour there. The channel last drawn
 * is remembered between clicks, and the order of kPvPChannels is the order of the pages.
 */
#include "online/popup_pvp_reward.h"

#include <algorithm>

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
    // WinRewardList needs an entry for each widget, since at() throws on a shorter list. Entry 0
    // is the reward for one star.
    for (std::size_t i = 0; i < winPvPRewardItems.size(); ++i) {
        winPvPRewardItems[i]->SetPvPRewardItem(row.WinRewardList.at(i));
    }
    ShowPageArrow(*prevButton, channel != std::begin(kPvPChannels)[0]);
    ShowPageArrow(*nextButton, channel != std::end(kPvPChannels)[-1]);
}

void PopupPvpReward::TurnPage(int step) {
    const std::ptrdiff_t shown = std::ranges::find(kPvPChannels, _showRewardPvPChannelId) - std::begin(kPvPChannels);
    const std::ptrdiff_t page = shown + step;
    // The position is signed, so a step back from the first channel gives -1 and is refused here
    // instead of wrapping round to a huge index.
    if (page < 0 || page >= std::ssize(kPvPChannels)) return PlayRefusal();
    PlayClick();
    ShowPopupPvpReward(kPvPChannels[page]);
}

void PopupPvpReward::OnStarInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowpopupStarInfoObj(StarTimeRewardType::Pvp);
}

}  // namespace velmora
