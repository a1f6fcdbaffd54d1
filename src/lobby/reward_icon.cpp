/*
 * Draws a reward as a sprite or as a hero's card, with its amount, and keeps a copy for the tap
 * that explains it. Show sets every part again, so one icon can be given another reward at any
 * time.
 */
#include "lobby/reward_icon.h"

#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_mini_item.h"

namespace velmora {

namespace {

constexpr int kShortenedFrom = 10000;

// An empty name means that the type has no picture, which Show relies on to leave out the amount.
// For chests the rank ends the name: rank 3 gives "img_treasure_box_03".
std::string SpriteOf(RewardType type, bool isSmall) {
    if (type == RewardType::Gold) return isSmall ? "ico_gold_n" : "ico_gold_02";
    if (type == RewardType::Cash) return isSmall ? "ico_gem_n" : "ico_gem_02";
    const int rank = ChestRank(type);
    if (rank == 0) return {};
    return Format(isSmall ? "img_treasure_minibox_0{0}" : "img_treasure_box_0{0}", rank);
}

}  // namespace

VELMORA_COMPONENT(RewardIcon, picture, checkSprite, rewardSprite, charMiniItem, valueLabel, isSmall, OnShowRewardInfo);

std::string RewardAmountText(const Reward& reward, bool isShortened) {
    if (reward.type != RewardType::Gold && reward.type != RewardType::Cash) return Format("x{0}", reward.amount);
    // 9999 stays "9999", while 12300 becomes "12K".
    if (isShortened && reward.amount >= kShortenedFrom) return Format("{0:f0}K", reward.amount / 1000.0);
    return std::to_string(reward.amount);
}

void RewardIcon::Show(const Reward& reward) {
    _reward = reward;
    // The id decides and not the type, so a hero reward without an id gets no card.
    const bool isHero = !reward.charId.empty();
    const std::string sprite = SpriteOf(reward.type, isSmall);
    rewardSprite->SetSprite(sprite);
    charMiniItem->SetActive(isHero);
    if (isHero) charMiniItem->SetCharMiniItem(DisplayRecord(reward.charId));
    valueLabel->SetText(isHero || !sprite.empty() ? RewardAmountText(reward, isSmall) : "");
    // Clears the fade and the tick that an earlier reward may have left.
    SetTaken(false);
}

void RewardIcon::SetTaken(bool isTaken, float takenAlpha) {
    picture->Get<Widget>()->SetAlpha(isTaken ? takenAlpha : 1);
    checkSprite->SetActive(isTaken);
}

}  // namespace velmora
