#include "tables/rows/achieve_info.h"

#include <algorithm>

#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

// A goal's id is kept as its decimal text, and its group's number is a key of the texts.
constexpr ColumnRange kRanges[] = {
    {"AchieveId", 0, 1e9},         {"Group", 0, 1e9}, {"SubIndex", 1, 1'000}, {"AchieveClearValue", 0, 1e9},
    {"RewardValue", 0, 1'000'000},
};

AchieveInfo ReadAchieve(const TableRow& row) {
    return {
        .AchieveId = row["AchieveId"],
        .Group = row["Group"],
        .SubIndex = row["SubIndex"],
        .IconId = row["IconId"],
        .AchieveType = row["AchieveType"],
        .AchieveClearValue = row["AchieveClearValue"],
        .RewardType = row["RewardType"],
        .RewardValue = row["RewardValue"],
        .GooglePlayAchieveId = row["GooglePlayAchieveId"],
        .GameCenterAchieveId = row["GameCenterAchieveId"],
    };
}

}  // namespace

std::vector<AchieveGroup> ReadAchieveGroups(const TableSheet& sheet) {
    std::vector<AchieveGroup> groups;
    sheet.Bound(kRanges);
    for (const AchieveInfo& goal : sheet.MapRows(ReadAchieve, "AchieveId")) {
        auto group = std::ranges::find(groups, goal.Group, &AchieveGroup::Group);
        if (group == groups.end()) group = groups.insert(group, {.Group = goal.Group, .AchieveType = goal.AchieveType});
        group->AchieveInfoList.push_back(goal);
        if (goal.GooglePlayAchieveId != "None") group->PlatformAchieveInfoList.push_back(goal);
    }
    return groups;
}

}  // namespace velmora
