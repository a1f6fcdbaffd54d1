// The rows of what brings a player back: daily rewards, daily missions and gifts.
#pragma once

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

std::vector<DailyRewardInfo> ReadDailyRewardRows(const TableSheet& sheet);
std::vector<DailyMissionInfo_P> ReadDailyMissionRows(const TableSheet& sheet);
std::vector<GiftInfo> ReadGiftRows(const TableSheet& sheet);

}  // namespace velmora
