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

/// The achievement types whose counters the game keeps, each with the group of its ladder: a count walks the goals of
/// its type's group, and the list measures a goal by the counter of its own type.
struct AchieveLadder {
    velmora::AchieveType type;
    int group;
};
inline constexpr AchieveLadder kAchieveLadders[] = {
    {AchieveType::StageClearAccu, 10000},  {AchieveType::CharAccu, 20000},    {AchieveType::CharLvUpAccu, 30000},
    {AchieveType::CharEnhanceAccu, 40000}, {AchieveType::CapsuleAccu, 50000},
};
/// Null for a type whose counter the game does not keep.
constexpr const AchieveLadder* LadderOf(AchieveType type) {
    for (const AchieveLadder& ladder : kAchieveLadders) {
        if (ladder.type == type) return &ladder;
    }
    return nullptr;
}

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
    std::size_t FirstRow = 0;            ///< How many rows stand before its first goal.
    velmora::AchieveType AchieveType{};  ///< That of its first row.
    std::vector<AchieveInfo> AchieveInfoList;
    std::vector<AchieveInfo> PlatformAchieveInfoList;  ///< Those with a platform id.
};

/// The groups in the order of their first rows. Each goal must stand in the ladder of a counted type, as its group's
/// next step in file order, and bring what the one granter brings.
std::vector<AchieveGroup> ReadAchieveGroups(const TableSheet& sheet);

}  // namespace velmora
