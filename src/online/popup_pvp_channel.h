// The way into PvP: the player's team power, and a card for each channel that it does or does not reach.
#pragma once

#include "core/popups/popup.h"
#include "tables/rows/pvp_info.h"

namespace velmora {

class Image;
class Label;
class ShakeEffect;

class ChannelItem : public Component {
public:
    void SetChannelItem(int teamPower);
    void OnGoMaching();
    void OnShowRewardButtonClick();

private:
    PvPChannelId channelId{};
    Ref<Label> nameLabel, descLabel;
    Ref<Image> badgeSprite, bgSprite, descBgSprite, enterSprite;
    Ref<Node> outlineSprite, lockSprite;
    Ref<ShakeEffect> rewardButton;
    bool _isOpen = false;
};

class PopupPvpChannel : public Popup<PopupPvpChannel> {
public:
    void Init(CloseCallback callback);
    void OnShowLearderBoardButtonClick();
    void OnCloseButtonClick() { EndPopup(); }

private:
    void ShowPopupPvpChannel();

    Ref<Label> teamPowerLabel;
    std::array<Ref<Node>, 2> leaderboardButtons;
    std::vector<Ref<ChannelItem>> channelItems;
};

}  // namespace velmora
