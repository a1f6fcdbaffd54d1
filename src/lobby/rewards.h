// One reward, whichever table it comes from, and what every screen does with one: grant it, announce it and explain it.
#pragma once

#include <string>
#include <vector>

#include "player/gd_char.h"
#include "tables/rows/reward.h"

namespace velmora {

struct Reward {
    RewardType type = RewardType::None;
    int amount = 0;  ///< Gold, gems, chests, or copies of the hero.
    std::string charId;
};

/// `value` is the amount, or a hero's id with the copies in `count`. Throws for an amount that is no number.
Reward RewardOf(RewardType type, const std::string& value, int count);
inline Reward RewardOf(const RewardListItemExpansion& item) {
    return RewardOf(item.RewardType, item.RewardValue, item.RewardCount);
}
inline Reward RewardOf(const RewardListItem& item) {
    return {item.RewardType, item.RewardValue, {}};
}
/// Gold is multiplied by the player's gold scale; anything else stays as it is.
Reward WithGoldScale(Reward reward);

/// 1 to 4 for the hero chests, from Normal to Legend; 0 for any other type.
int ChestRank(RewardType type);

/// Whether GrantReward adds anything for it: gold, gems, a hero chest, or copies of a hero it names.
bool IsGrantable(const Reward& reward);
/// Adds gold, free gems, hero chests or hero copies to the player; other types grant nothing. True when it brought a
/// hero that the player did not own. It neither saves, nor refreshes a label, nor counts an achievement.
bool GrantReward(const Reward& reward);

/// The reward's ticker line, with its sound.
void AnnounceReward(const Reward& reward, float delay = 0);
/// Opens a hero's information or a chest's contents; nothing for other types.
void ShowRewardInfo(const Reward& reward);
/// Introduces the heroes one after another; nothing for an empty list.
void ShowNewHeroes(const std::vector<GD_Char>& heroes);

/// A record that only shows a character on a card, and is never stored.
GD_Char DisplayRecord(const std::string& charId, int level = 1);

}  // namespace velmora
