// How much stronger the enemies would have to be for the team to lose every second battle. Wins and losses alone say
// little, because a team that is a fifth too strong wins as surely as one that is five times too strong.
#pragma once

#include <vector>

#include "campaign/battle_player.h"

namespace velmora::campaign {

/// Plays the stages in turn with the enemies' attack and health scaled, up after each win and down after each loss,
/// and gives the factor round which that settles. The player and the tables are left as they were.
double MeasureMargin(playtest::Driver& game, const std::vector<int>& stageNums, Skill skill);

}  // namespace velmora::campaign
