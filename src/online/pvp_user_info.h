// A player's PvP profile as the game holds it: the own one for an upload, and a matched opponent's.
#pragma once

#include "player/gd_char.h"
#include "player/gd_user_info.h"
#include "tables/rows/pvp_info.h"

namespace velmora {

struct PvPUserInfo {
    std::string userName;
    std::string platformUserId;
    std::string platform;
    std::string country;
    int pvpPoint = 0;
    int pvpTeamPower = 0;
    PvPChannelId pvpChannelId{};
    double dateSortValue = 0;
    std::vector<std::string> pvpTeam;  ///< objectIds in slot order, "Blank" for an empty slot.
    std::vector<GD_Char> charList;
    std::vector<LabUserBuffInfo> labBattleBuffs;
    std::vector<LabUserBuffInfo> labLegendBuffs;
    std::vector<LabUserBuffInfo> labCampBuffs;
    int campUpgradeCount = 0;

    VELMORA_RECORD(userName, platformUserId, platform, country, pvpPoint, pvpTeamPower, pvpChannelId, dateSortValue,
                   pvpTeam, charList, labBattleBuffs, labLegendBuffs, labCampBuffs, campUpgradeCount);
};

}  // namespace velmora
