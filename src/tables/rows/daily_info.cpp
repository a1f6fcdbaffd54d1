#include "tables/rows/daily_info.h"

#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kRewardSlots = 3;

// Seven days to a set, rewards paid in gems, gold before its scale, and hero copies.
constexpr ColumnRange kRewardRanges[] = {
    {"RewardSet", 1, 1'000},
    {"Day", 1, 7},
    {"RewardCount*", 0, 1'000},
};

constexpr ColumnRange kMissionRanges[] = {
    {"SortOrder", 0, 1'000},
    {"MissionClearValue", 0, 1'000'000},
    {"RewardValue*", 0, 1'000'000},
};

constexpr ColumnRange kGiftRanges[] = {{"RewardValue", 0, 1'000'000}};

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
    sheet.Bound(kRewardRanges);
    return sheet.MapRows(ReadDailyReward, "DailyRewardId");
}

std::vector<DailyMissionInfo_P> ReadDailyMissionRows(const TableSheet& sheet) {
    sheet.Bound(kMissionRanges);
    return sheet.MapRows(ReadDailyMission, "MissionId");
}

std::vector<GiftInfo> ReadGiftRows(const TableSheet& sheet) {
    sheet.Bound(kGiftRanges);
    return sheet.MapRows(ReadGift, "GiftId");
}

}  // namespace velmora
