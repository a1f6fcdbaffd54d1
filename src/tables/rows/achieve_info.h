// The rows of the achievements, gathered into ladders of goals on one lifetime counter each.
#pragma once

#include <string>
#include <vector>

#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(AchieveType, None, StageClearAccu, CharAccu, EquipAccu, TreasureAccu, SoulAccu, RebirthAccu, EvolveAccu,
             PieceAccu, PvPBattleAccu, PvPGroupUp, SocialFeedAccu, RaidBattleAccu, AdAccu, DungeonBossBattleAccu,
             MasteryAccu, CharLvUpAccu, CharEnhanceAccu, CapsuleAccu);

struct AchieveInfo {
    int AchieveId = 0;
    int Group = 0;
    int SubIndex = 0;  ///< The step within its group, from 1.
    int IconId = 0;
    velmora::AchieveType AchieveType{};
    double AchieveClearValue = 0;
    velmora::RewardType RewardType{};
    int RewardValue = 0;
    std::string GooglePlayAchieveId;  ///< "None" when the platform has no such achievement.
    std::string GameCenterAchieveId;
};

struct AchieveGroup {
    int Group = 0;
    velmora::AchieveType AchieveType{};  ///< That of its first row.
    std::vector<AchieveInfo> AchieveInfoList;
    std::vector<AchieveInfo> PlatformAchieveInfoList;  ///< Those with a platform id.
};

/// The groups in the order of their first rows.
std::vector<AchieveGroup> ReadAchieveGroups(const TableSheet& sheet);

}  // namespace velmora
