// Leafs through what each channel pays: points, the reward for taking part, those for stars, and the capsule.
#pragma once

#include <array>

#include "core/popups/popup.h"
#include "tables/rows/pvp_info.h"

namespace velmora {

class Image;
class Label;
class PvPRewardItem;

class PopupPvpReward : public Popup<PopupPvpReward> {
public:
    void Init(PvPChannelId channel, CloseCallback callback);
    void OnPrevButtonClick() { TurnPage(-1); }
    void OnNextButtonClick() { TurnPage(1); }
    void OnStarInfoButtonClick();
    void OnCloseButtonClick() { EndPopup(); }

private:
    void ShowPopupPvpReward(PvPChannelId channel);
    void TurnPage(int step);

    Ref<Image> channelSprite, pvpCapsuleSprite, prevButton, nextButton;
    Ref<Label> channelNameLabel, titleLabel, rankingPointLabel;
    Ref<PvPRewardItem> normalRewardItem;
    std::array<Ref<PvPRewardItem>, 3> winPvPRewardItems;
    PvPChannelId _showRewardPvPChannelId{};
};

}  // namespace velmora
