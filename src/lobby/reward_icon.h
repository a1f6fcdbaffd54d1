// The picture and the amount of a reward: gold, gems, a chest or a hero's card. A tap explains a chest or a hero.
// Scenes place one with <RewardIcon size="…"/> (kit/rewards.xml).
#pragma once

#include "engine/scene/component.h"
#include "lobby/rewards.h"

namespace velmora {

class CharMiniItem;
class Image;
class Label;

/// "1500" for money and "x3" for chests and heroes. Shortened, ten thousand and more read "12K".
std::string RewardAmountText(const Reward& reward, bool isShortened = false);

class RewardIcon : public Component {
public:
    /// A reward that has no picture shows nothing.
    void Show(const Reward& reward);
    /// How faded a reward already taken is, unless its screen says otherwise.
    static constexpr float kTakenAlpha = 0.45f;

    /// Fades and ticks it.
    void SetTaken(bool isTaken, float takenAlpha = kTakenAlpha);

private:
    void OnShowRewardInfo() { ShowRewardInfo(_reward); }

    Ref<Node> picture, checkSprite;
    Ref<Image> rewardSprite;
    Ref<CharMiniItem> charMiniItem;
    Ref<Label> valueLabel;
    /// Takes the small sprites and the shortened amount.
    bool isSmall = false;
    Reward _reward;
};

}  // namespace velmora
