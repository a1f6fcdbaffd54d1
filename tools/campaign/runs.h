// The runs of the tool. Each prints its table, and gives the goals of the balance that it saw missed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/battle_player.h"

namespace velmora::campaign {

struct RunOptions {
    Skill skill = Skill::automatic;
    int from = 1, to = 0, step = 1;
    bool isVerbose = false;
    /// A career measures its margin at the end of each chapter, and a verbose one at every stage.
    bool withMargins = false;
    /// For PvP: the battles in each channel, and the seed of the rivals.
    int pvpBattles = 10;
    std::uint64_t seed = 1;
};

using MissedGoals = std::vector<std::string>;

/// A new player's way up to stage `to`. After a lost battle it replays earlier stages, upgrades and tries again.
MissedGoals PlayCareer(playtest::Driver& game, const RunOptions& options);

/// The starting heroes, never upgraded, once on each stage. They should win none from chapter 4 on.
MissedGoals TryStartingTeam(playtest::Driver& game, const RunOptions& options);
/// The best heroes and all research at their caps. They should win every stage.
MissedGoals TryCappedTeam(playtest::Driver& game, const RunOptions& options);
/// The team as it stands, in each channel that it may enter, against the rivals that the game's server makes up.
MissedGoals TryPvP(playtest::Driver& game, const RunOptions& options);
/// The best heroes and all research at their caps, in the best team.
void HandCappedTeam();
/// The margin of each hero in turn beside the same two companions, all at that level.
MissedGoals CompareHeroes(playtest::Driver& game, const RunOptions& options, int level);

}  // namespace velmora::campaign
