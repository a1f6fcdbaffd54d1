// What the victory and the defeat screen of PvP have in common, on the node of each: the channel's badge, its reward
// for taking part, the video that pays that reward five times more, and the ways onward.
#pragma once

#include "engine/scene/component.h"
#include "tables/rows/pvp_info.h"

namespace velmora {

class AdButton;
class Image;
class PvPRewardItem;

class PvPResult : public Component {
public:
    /// Shows the current channel and grants its reward for taking part.
    void Begin();
    const PvPChannelInfo& Channel() const { return _pvpChannelInfo; }

    /// One attempt for each showing, however it ends.
    void OnAdButtonClick();
    /// The screen stays, under the matching.
    void OnNextMachButtonClick();
    void OnGoMenuButtonClick();

private:
    int AdGold() const;
    void GrantAdGold();
    void ShowAdAvailable(bool isAvailable);

    Ref<Image> channelSprite;
    Ref<PvPRewardItem> rewardItem;
    std::vector<Ref<AdButton>> adButtons;
    PvPChannelInfo _pvpChannelInfo;
    bool _isAdCashGet = false;
};

}  // namespace velmora
