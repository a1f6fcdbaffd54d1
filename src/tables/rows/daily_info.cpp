#include "tables/rows/daily_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/numbered_rows.h"
#include "tables/rows/reward_rules.h"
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
    {"MissionClearValue", 1, 1'000'000},  // A goal of 0 is met with nothing done, and counts for no AllClear.
    {"RewardValue*", 0, 1'000'000},
};

constexpr ColumnRange kGiftRanges[] = {{"RewardValue", 0, 1'000'000}};

/// A day brings what the board's granter brings.
RewardListItemExpansion ReadDayReward(const TableRow& slot) {
    ReadGrantedType(slot, kGrantedRewards, "the types of reward that a day of the daily rewards brings",
                    EmptySlot::Allowed);
    return ReadCountedReward(slot);
}

DailyRewardInfo ReadDailyReward(const TableRow& row) {
    DailyRewardInfo info{
        .DailyRewardId = row["DailyRewardId"],
        .RewardSet = row["RewardSet"],
        .Day = row["Day"],
        .RewardList = row.MapSlots(kRewardSlots, ReadDayReward),
    };
    // Day was read within its range, 1 to 7.
    RequireRoomForEachReward(row, kRewardSlots, kRewardsShownOnDay[info.Day - 1],
                             fmt::format("day {} of the daily reward board", info.Day));
    return info;
}

/// The claim pays a mission's rewards through the one granter. A slot's value is a number, which names no hero.
RewardListItem ReadMissionReward(const TableRow& slot) {
    ReadGrantedType(slot, kGrantedAmounts, "the types of reward that a mission's claim brings", EmptySlot::Allowed);
    return ReadReward(slot);
}

std::vector<RewardListItem> ReadMissionRewards(const TableRow& row) {
    std::vector<RewardListItem> rewards = row.MapSlots(kRewardSlots, ReadMissionReward);
    RequireRoomForEachReward(row, kRewardSlots, kRewardsShownOfAMission, "a mission's row");
    return rewards;
}

DailyMissionInfo_P ReadDailyMission(const TableRow& row) {
    const TableCell type = row["MissionType"];
    RequireHandled<MissionType>(type, type, kCountedMissions, "the daily missions that the game counts");
    return {
        .MissionId = row["MissionId"],
        .SortOrder = row["SortOrder"],
        .OpenType = row["OpenType"],
        .MissionType = type,
        .MissionClearValue = row["MissionClearValue"],
        .RewardList = ReadMissionRewards(row),
    };
}

GiftInfo ReadGift(const TableRow& row) {
    return {
        .GiftId = row["GiftId"],
        .RewardType = ReadGrantedType(row, kGrantedAmounts, "the types of reward that a timed gift brings"),
        .RewardValue = row["RewardValue"],
    };
}

/// Fails a set whose rows, as the board lays them out, are not its days 1 to 7.
void RequireDaysInOrder(const std::vector<TableRow>& lines, std::span<const DailyRewardInfo> rows, int set) {
    const std::vector<std::size_t> places = RewardSetRows(rows, set);
    std::vector<NumberedRow> days;
    for (const std::size_t place : places) days.push_back({lines[place], rows[place].Day});
    const std::string name = fmt::format("set {}", set);
    RequireNumberedInOrder(days, "Day", name, "day");
    if (places.size() < kDaysPerSet) {
        lines[places.back()]["Day"].FailHere(
            fmt::format("{} ends at day {}, with no day {}", name, places.size(), places.size() + 1));
    }
}

void RequireWholeSets(const TableSheet& sheet, std::span<const DailyRewardInfo> rows) {
    const int last = LastRewardSet(rows);
    if (last == 0) sheet.FailAfterRows("the table has no set 1, whose day 1 a new player starts with");
    const std::vector<TableRow> lines = sheet.Rows();
    for (int set = 1; set <= last; ++set) {
        if (RewardSetRows(rows, set).empty()) {
            const auto next =
                std::ranges::find_if(rows, [set](const DailyRewardInfo& row) { return row.RewardSet > set; });
            lines[next - rows.begin()]["RewardSet"].FailHere(
                fmt::format("there is no set {}, though there is a set {}", set, next->RewardSet));
        }
        RequireDaysInOrder(lines, rows, set);
    }
}

/// The counters find a type's mission as its first row, whose goal stops the counter of any other row of the type, and
/// a claim of either marks both taken.
void RequireOneMissionForEachType(const TableSheet& sheet, std::span<const DailyMissionInfo_P> missions) {
    const std::vector<TableRow> lines = sheet.Rows();
    for (std::size_t index = 0; index < missions.size(); ++index) {
        const auto first = std::ranges::find(missions, missions[index].MissionType, &DailyMissionInfo_P::MissionType);
        if (first == missions.begin() + static_cast<std::ptrdiff_t>(index)) continue;
        lines[index]["MissionType"].Fail(fmt::format(
            "is also the MissionType of row {}, and the counter of a type stops at the goal of its first row",
            lines[first - missions.begin()].Line() + 1));
    }
}

/// AllClear counts each other mission once a day, when it reaches its goal.
void RequireAllClearWithinReach(const TableSheet& sheet, std::span<const DailyMissionInfo_P> missions) {
    const auto allClear = std::ranges::find(missions, MissionType::AllClear, &DailyMissionInfo_P::MissionType);
    if (allClear == missions.end()) return;
    const std::size_t others = missions.size() - 1;
    if (static_cast<std::size_t>(allClear->MissionClearValue) <= others) return;
    sheet.Rows()[allClear - missions.begin()]["MissionClearValue"].Fail(
        fmt::format("is more than the {} other missions, each of which AllClear counts once a day", others));
}

}  // namespace

std::vector<std::size_t> RewardSetRows(std::span<const DailyRewardInfo> rows, int rewardSet) {
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (rows[place].RewardSet == rewardSet) places.push_back(place);
    }
    return places;
}

int LastRewardSet(std::span<const DailyRewardInfo> rows) {
    int last = 0;
    for (const DailyRewardInfo& row : rows) last = std::max(last, row.RewardSet);
    return last;
}

std::vector<DailyRewardInfo> ReadDailyRewardRows(const TableSheet& sheet) {
    sheet.Bound(kRewardRanges);
    std::vector<DailyRewardInfo> rows = sheet.MapRows(ReadDailyReward, "DailyRewardId");
    RequireWholeSets(sheet, rows);
    return rows;
}

std::vector<DailyMissionInfo_P> ReadDailyMissionRows(const TableSheet& sheet) {
    sheet.Bound(kMissionRanges);
    std::vector<DailyMissionInfo_P> missions = sheet.MapRows(ReadDailyMission, "MissionId");
    RequireOneMissionForEachType(sheet, missions);
    RequireAllClearWithinReach(sheet, missions);
    return missions;
}

std::vector<GiftInfo> ReadGiftRows(const TableSheet& sheet) {
    sheet.Bound(kGiftRanges);
    return sheet.MapRows(ReadGift, "GiftId");
}

}  // namespace velmora
