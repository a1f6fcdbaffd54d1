// The result screen of a won PvP battle. Opening it grants and saves the rewards; three stars add a capsule, with a
// page of its own. The points have been added by the battle's end, and are only shown.
#pragma once

#include <array>

#include "engine/scene/instance.h"
#include "online/pvp_rules.h"

namespace velmora {

class Grid;
class Image;
class Label;
class PvPRewardItem;
class RewardIcon;

/// The capsule that bursts open, and what was in it.
class GetPvPCapsuleItem : public Component {
public:
    void SetGetPvPCapsuleItem(const PvPCapsuleInfo& capsule);

private:
    Ref<RewardIcon> prizeIcon;
    Ref<Image> capsuleSprite;
};

class PvPWinInfo : public SingleInstance<PvPWinInfo> {
public:
    // Set by the battle's clock.
    int ClearStar = 1;
    int TotalMinute = 0;
    int TotalSecond = 0;
    /// The result page and the capsule page.
    Ref<Node> winInfoObj, capsuleInfoObj;

    void InitPvPWinInfo();
    void OnNextButtonClick();
    void OnStarInfoButtonClick();
    /// Hides the screen and returns to the lobby.
    void OnGoMenuButtonClick();

private:
    void GetCapsule(const PvPChannelInfo& channel);
    Routine DelayShowCharInfoObjButtons();

    std::array<Ref<Node>, 3> starSprites;
    Ref<Label> channelNameLabel, pvpPointLabel, playTimeLabel;
    Ref<Grid> prizeGrid;
    Ref<PvPRewardItem> winRewardItem;
    Ref<Image> pvpCapsuleSprite;
    Ref<Node> winCapsuleObj, buttonsObj, quickUButtonsObj, capsuleInfoObjButtons;
    Ref<GetPvPCapsuleItem> getPvPCapsuleItem;
};

}  // namespace velmora
