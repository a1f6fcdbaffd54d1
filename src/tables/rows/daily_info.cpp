#include "tables/rows/daily_info.h"

#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kRewardSlots = 3;

DailyRewardInfo ReadDailyReward(const TableRow& row) {
    return {
        .DailyRewardId = row["DailyRewardId"],
        .RewardSet = row["RewardSet"],
        .Day = row["Day"],
        .RewardList = row.MapSlots(kRewardSlots, ReadCountedReward),
    };
}

DailyMissionInfo_P ReadDailyMission(const TableRow& row) {
    return {
        .MissionId = row["MissionId"],
        .SortOrder = row["SortOrder"],
        .OpenType = row["OpenType"],
        .MissionType = row["MissionType"],
        .MissionClearValue = row["MissionClearValue"],
        .RewardList = row.MapSlots(kRewardSlots, ReadReward),
    };
}

GiftInfo ReadGift(const TableRow& row) {
    return {
        .GiftId = row["GiftId"],
        .RewardType = row["RewardType"],
        .RewardValue = row["RewardValue"],
    };
}

}  // namespace

std::vector<DailyRewardInfo> ReadDailyRewardRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadDailyReward);
}

std::vector<DailyMissionInfo_P> ReadDailyMissionRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadDailyMission, "MissionId");
}

std::vector<GiftInfo> ReadGiftRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadGift, "GiftId");
}

}  // namespace velmora
