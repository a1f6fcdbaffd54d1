// The rows of what brings a player back: daily rewards, daily missions and gifts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(MissionType, None, AllClear, StageClear, CharLvUp, CharEnhance, ChestOpen, MasteryLvUp, CampUpgrade,
             LabBuffUpgrade);
VELMORA_ENUM(OpenType, None, UserLevel, Stage, IAP, VIP, Soul, Rebirth, TimeShop, MysteryShop, PremiumShop, CharGacha,
             EquipGacha, DungeonExplore, Ad, CharEvolve, CharTranscend, PvPWin, PvPGroup, Honor, DailyMission, VIPPoint,
             AttendAccu);

/// The days of a reward set, which the daily reward board lays out in order.
inline constexpr int kDaysPerSet = 7;
/// The rewards that the board has room for on each day: one on the first six, three on the last day's own card.
inline constexpr int kRewardsShownOnDay[kDaysPerSet] = {1, 1, 1, 1, 1, 1, 3};
/// A daily mission's row shows one reward.
inline constexpr int kRewardsShownOfAMission = 1;

/// The daily missions whose counters the game moves: each by its own action, and AllClear by the others reaching their
/// goals. Nothing counts MasteryLvUp or CampUpgrade, and None has no counter.
inline constexpr MissionType kCountedMissions[] = {MissionType::AllClear,  MissionType::StageClear,
                                                   MissionType::CharLvUp,  MissionType::CharEnhance,
                                                   MissionType::ChestOpen, MissionType::LabBuffUpgrade};
constexpr bool IsCountedMission(MissionType type) {
    return std::ranges::find(kCountedMissions, type) != std::end(kCountedMissions);
}

struct DailyRewardInfo {
    std::string DailyRewardId;
    int RewardSet = 0;                                ///< From 1.
    int Day = 0;                                      ///< 1 to 7.
    std::vector<RewardListItemExpansion> RewardList;  ///< Always three.
};

struct DailyMissionInfo_P {
    int MissionId = 0;
    int SortOrder = 0;
    velmora::OpenType OpenType{};
    int OpenValue = 0;  ///< Its column is never read.
    velmora::MissionType MissionType{};
    int MissionClearValue = 0;
    std::vector<RewardListItem> RewardList;  ///< Always three.
};

struct GiftInfo {
    std::string GiftId;
    velmora::RewardType RewardType{};
    int RewardValue = 0;
};

/// The places in `rows` of the rows of one reward set, in file order. The board lays them out in this order as the
/// set's days 1 to 7 and unlocks a day by its `Day`, so the table must give each set's days in that order.
std::vector<std::size_t> RewardSetRows(std::span<const DailyRewardInfo> rows, int rewardSet);
/// The largest set, after which the board begins again at set 1; 0 for no rows.
int LastRewardSet(std::span<const DailyRewardInfo> rows);

/// Refuses a table whose sets the board cannot play: each set's rows must be its days 1 to 7 in order, and the sets
/// must be numbered 1, 2, 3 … without gaps, so that a new player starts on day 1 of set 1. A day brings only what the
/// one granter brings.
std::vector<DailyRewardInfo> ReadDailyRewardRows(const TableSheet& sheet);
/// Refuses a mission that nothing counts, a second mission of a type, whose counter the first one's goal stops, and an
/// AllClear that needs more missions than there are.
std::vector<DailyMissionInfo_P> ReadDailyMissionRows(const TableSheet& sheet);
/// A gift brings gold, gems or a hero chest.
std::vector<GiftInfo> ReadGiftRows(const TableSheet& sheet);

}  // namespace velmora
