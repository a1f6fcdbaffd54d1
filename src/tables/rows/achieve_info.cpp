#include "tables/rows/achieve_info.h"

#include <algorithm>
#include <map>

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

// A ladder's steps are found by their SubIndex, so a group holds each once.
std::vector<AchieveGroup> ReadAchieveGroups(const TableSheet& sheet) {
    std::vector<AchieveGroup> groups;
    sheet.Bound(kRanges);
    const std::vector<AchieveInfo> goals = sheet.MapRows(ReadAchieve, "AchieveId");
    const std::vector<TableRow> rows = sheet.Rows();
    std::map<std::pair<int, int>, std::size_t> lineOfStep;
    for (std::size_t index = 0; index < goals.size(); ++index) {
        const AchieveInfo& goal = goals[index];
        if (const auto [first, isNew] = lineOfStep.emplace(std::pair(goal.Group, goal.SubIndex), rows[index].Line());
            !isNew) {
            rows[index]["SubIndex"].FailAsRepeatOf(first->second);
        }
        auto group = std::ranges::find(groups, goal.Group, &AchieveGroup::Group);
        if (group == groups.end()) group = groups.insert(group, {.Group = goal.Group, .AchieveType = goal.AchieveType});
        group->AchieveInfoList.push_back(goal);
        if (goal.GooglePlayAchieveId != "None") group->PlatformAchieveInfoList.push_back(goal);
    }
    return groups;
}

}  // namespace velmora
