/*
 * Turns the achievement sheet into groups of goals and refuses rows that the game could not count
 * or grant. ReadAchieveGroups converts each row through ReadAchieve, which checks type, group and
 * reward. It then gathers the goals by group number and checks the numbering of the steps last,
 * once each group is complete.
 */
#include "tables/rows/achieve_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/numbered_rows.h"
#include "tables/rows/reward_rules.h"

namespace velmora {
namespace {

// A goal's id is kept as its decimal text, and its group's number is a key of the texts.
constexpr ColumnRange kRanges[] = {
    {"AchieveId", 0, 1e9},         {"Group", 0, 1e9}, {"SubIndex", 1, 1'000}, {"AchieveClearValue", 0, 1e9},
    {"RewardValue", 0, 1'000'000},
};

// Derived from kAchieveLadders at compile time, so a ladder added there is accepted here without a
// second list to maintain.
constexpr auto kCountedTypes = [] {
    std::array<AchieveType, std::size(kAchieveLadders)> types{};
    std::ranges::transform(kAchieveLadders, types.begin(), &AchieveLadder::type);
    return types;
}();

/// The ladder of a counted type, which a count of the type walks.
int ReadLadderGroup(const TableRow& row) {
    const TableCell typeCell = row["AchieveType"];
    const AchieveType type = typeCell;
    // Must stand before the LadderOf call below, whose result is dereferenced unchecked and would
    // be null for a type without a ladder.
    RequireHandled<AchieveType>(typeCell, type, kCountedTypes, "the achievement types that the game counts");
    const TableCell group = row["Group"];
    const AchieveLadder& ladder = *LadderOf(type);
    // A CharAccu goal belongs to group 20000; the same goal under 30000 fails, with the error
    // placed on the Group cell.
    if (group.As<int>() != ladder.group) {
        group.Fail(fmt::format("is not the group {} in which the game counts a goal of {}", ladder.group,
                               EnumName(ladder.type)));
    }
    return ladder.group;
}

AchieveInfo ReadAchieve(const TableRow& row) {
    return {
        .AchieveId = row["AchieveId"],
        .Group = ReadLadderGroup(row),
        .SubIndex = row["SubIndex"],
        .IconId = row["IconId"],
        .AchieveType = row["AchieveType"],
        .AchieveClearValue = row["AchieveClearValue"],
        .RewardType = ReadGrantedType(row, kGrantedAmounts, "the types of reward that an achievement's claim brings"),
        .RewardValue = row["RewardValue"],
        .GooglePlayAchieveId = row["GooglePlayAchieveId"],
        .GameCenterAchieveId = row["GameCenterAchieveId"],
    };
}

}  // namespace

// A ladder is walked in file order for its first step not taken, and a claim moves on to the next SubIndex.
std::vector<AchieveGroup> ReadAchieveGroups(const TableSheet& sheet) {
    sheet.Bound(kRanges);
    const std::vector<AchieveInfo> goals = sheet.MapRows(ReadAchieve, "AchieveId");
    // Goals and rows share one index: goals[index] was read from rows[index], which lets the
    // numbering check point at the sheet's row.
    const std::vector<TableRow> rows = sheet.Rows();
    std::vector<AchieveGroup> groups;
    std::vector<std::vector<NumberedRow>> steps;
    for (std::size_t index = 0; index < goals.size(); ++index) {
        const AchieveInfo& goal = goals[index];
        auto group = std::ranges::find(groups, goal.Group, &AchieveGroup::Group);
        if (group == groups.end()) {
            // The insertion is at the end, so groups keep the order of their first rows. It may
            // move the vector's storage, hence the iterator is taken anew. If three goals of group
            // 10000 come first, group 20000 gets FirstRow 3.
            group = groups.insert(group, {.Group = goal.Group, .FirstRow = index, .AchieveType = goal.AchieveType});
            // Grows in step with groups, so that steps[i] always belongs to groups[i].
            steps.emplace_back();
        }
        group->AchieveInfoList.push_back(goal);
        if (goal.GooglePlayAchieveId != "None") group->PlatformAchieveInfoList.push_back(goal);
        steps[group - groups.begin()].push_back({rows[index], goal.SubIndex});
    }
    // Waits until all rows are gathered, because a group's rows may be scattered among those of
    // others. Steps 1, 2, 3 pass; 1, 3 do not.
    for (std::size_t index = 0; index < groups.size(); ++index) {
        RequireNumberedInOrder(steps[index], "SubIndex", fmt::format("group {}", groups[index].Group), "step");
    }
    return groups;
}

}  // namespace velmora
