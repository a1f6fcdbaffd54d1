// What the PvP screens share: the names and pictures of channels, and two small widgets.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "lobby/rewards.h"
#include "tables/rows/pvp_info.h"

namespace velmora {

class Image;
class Label;
class RewardIcon;

std::string ChannelName(PvPChannelId channel);
/// The heading of a match in that channel.
std::string MatchTitle(PvPChannelId channel);
/// Both leave the image as it is for None.
void ShowChannelBadge(Image& image, PvPChannelId channel);
void ShowCapsule(Image& image, PvPCapsuleType type);

/// A channel's reward as it is shown and granted: its gold grows with the player's progress.
inline Reward PvPRewardOf(const RewardListItemExpansion& item) {
    return WithGoldScale(RewardOf(item));
}

class PvPRewardItem : public Component {
public:
    void SetPvPRewardItem(const RewardListItemExpansion& item);

private:
    Ref<RewardIcon> icon;
};

/// A flag and a name. Either can come from a peer, so the name is plain text and an unknown country shows the globe.
class PvPBattleSimpleInfo : public Component {
public:
    void SetPvpBattleSimpleInfo(const std::string& country, const std::string& name);
    void ShowPlayer();

private:
    Ref<Image> countrySprite;
    Ref<Label> idLabel;
};

}  // namespace velmora
