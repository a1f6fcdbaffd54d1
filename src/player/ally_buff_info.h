// The buffs that the heroes of one team lend each other, gathered once so that no rule has to walk the team.
#pragma once

#include <string>
#include <vector>

#include "tables/rows/buff_info.h"

namespace velmora {

/// Only StageTeam and PvPTeam are ever played.
VELMORA_ENUM(BuffTeamType, StageTeam, DungeonTeamA, DungeonTeamB, DungeonTeamC, PvPTeam, EliteTeam, RaidTeam,
             OfflineTeam, RebirthTeam);

struct AllyBuffInfo {
    std::string userId;  ///< Empty for a team that has no record.
    BuffTeamType buffTeamType{};
    std::vector<BuffInfo> lvSkillBuffInfoList;
    std::vector<BuffInfo> evolveBuffInfoList;
    std::vector<BuffInfo> transcendBuffInfoList;
    std::vector<BuffInfo> equipSetBuffInfoList;  ///< This and the next stay empty.
    std::vector<BuffInfo> teamBuffInfoList;
};

}  // namespace velmora
