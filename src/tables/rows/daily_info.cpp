#include "tables/rows/daily_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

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

/// The first of a set's rows, by their places in the table, that is the given day.
std::optional<std::size_t> FindDay(std::span<const DailyRewardInfo> rows, std::span<const std::size_t> places,
                                   int day) {
    const auto found = std::ranges::find(places, day, [&](std::size_t place) { return rows[place].Day; });
    if (found == places.end()) return std::nullopt;
    return *found;
}

/// Fails a set whose rows, as the board lays them out, are not its days 1 to 7.
void RequireDaysInOrder(const std::vector<TableRow>& lines, std::span<const DailyRewardInfo> rows, int set) {
    const std::vector<std::size_t> places = RewardSetRows(rows, set);
    const auto rowOf = [&](std::size_t place) { return lines[place].Line() + 1; };
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        const int day = rows[places[slot]].Day;
        const int due = static_cast<int>(slot) + 1;
        if (day == due) continue;
        const TableCell cell = lines[places[slot]]["Day"];
        // The slots before this one hold the days before `due`, each once.
        if (day < due) {
            const std::size_t first = *FindDay(rows, std::span(places).first(slot), day);
            cell.FailHere(fmt::format("set {} already has day {}, in row {}", set, day, rowOf(first)));
        }
        if (const auto later = FindDay(rows, std::span(places).subspan(slot), due)) {
            cell.FailHere(
                fmt::format("set {} has day {} before day {}, which is row {}", set, day, due, rowOf(*later)));
        }
        cell.FailHere(fmt::format("set {} has no day {} before its day {}", set, due, day));
    }
    if (places.size() < kDaysPerSet) {
        lines[places.back()]["Day"].FailHere(
            fmt::format("set {} ends at day {}, with no day {}", set, places.size(), places.size() + 1));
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
    return sheet.MapRows(ReadDailyMission, "MissionId");
}

std::vector<GiftInfo> ReadGiftRows(const TableSheet& sheet) {
    sheet.Bound(kGiftRanges);
    return sheet.MapRows(ReadGift, "GiftId");
}

}  // namespace velmora
