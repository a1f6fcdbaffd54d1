/*
 * Turns the counters in the profile into a GoalProgress, the one form that sorting, the dots and
 * the rows work with. The two kinds keep "taken" differently: a daily mission overwrites its own
 * counter with kMissionCollected, while an achievement adds a key to GetAchieveList. ProgressOf
 * and MarkTaken must therefore change together.
 */
#include "lobby/mission_rules.h"

#include <algorithm>

#include "engine/base/math.h"
#include "player/mission_counter.h"
#include "player/save_keys.h"

namespace velmora {

namespace {

int CountOf(const GD_UserInfo& profile, AchieveType type) {
    switch (type) {
        case AchieveType::StageClearAccu: return profile.BestStage_Easy;
        case AchieveType::CharAccu: return profile.CurrentAchieveValue.CharAccu;
        case AchieveType::CharLvUpAccu: return profile.CurrentAchieveValue.CharLvUpAccu;
        case AchieveType::CharEnhanceAccu: return profile.CurrentAchieveValue.CharEnhanceAccu;
        case AchieveType::CapsuleAccu: return profile.CurrentAchieveValue.CapsuleAccu;
        // A type without a counter stays at 0, so its steps cannot be claimed while their goal is
        // above 0.
        default: return 0;
    }
}

// A lower number is listed earlier. 3 of 10 gives 7, and a running goal gives at least 1, so the
// -1 of a claimable one always precedes it. The subtraction is done in 64 bits so that it cannot
// overflow.
std::int64_t SortOrder(const GoalProgress& progress) {
    if (progress.isTaken) return std::numeric_limits<int>::max();
    return progress.IsClaimable() ? -1 : std::int64_t{progress.goal} - progress.count;
}

}  // namespace

GoalProgress ProgressOf(const GD_UserInfo& profile, const DailyMissionInfo_P& mission) {
    const auto counter = MissionCounter(mission.MissionType);
    const int count = counter ? profile.CurrentDailyMissionValue.*counter : 0;
    // The marker is no real count, so the goal stands in for it: a collected mission with goal 5
    // reads as 5 of 5, taken.
    return {count == kMissionCollected ? mission.MissionClearValue : count, mission.MissionClearValue,
            count == kMissionCollected};
}

GoalProgress ProgressOf(const GD_UserInfo& profile, const AchieveInfo& achievement) {
    return {CountOf(profile, achievement.AchieveType), ToInt(achievement.AchieveClearValue),
            HoldsGoal(profile.GetAchieveList, achievement)};
}

void MarkTaken(GD_UserInfo& profile, const DailyMissionInfo_P& mission) {
    if (const auto counter = MissionCounter(mission.MissionType))
        profile.CurrentDailyMissionValue.*counter = kMissionCollected;
}

void MarkTaken(GD_UserInfo& profile, const AchieveInfo& achievement) {
    profile.GetAchieveList.push_back(AchieveStepKey(achievement));
}

// Steps must be stored in the order they are to be claimed, and a group needs at least one. The
// result refers into the group, so it lives only as long as the table does.
const AchieveInfo& CurrentStep(const GD_UserInfo& profile, const AchieveGroup& group) {
    for (const AchieveInfo& step : group.AchieveInfoList) {
        if (!ProgressOf(profile, step).isTaken) return step;
    }
    return group.AchieveInfoList.back();
}

bool IsListedBefore(const GoalProgress& a, const GoalProgress& b) {
    if (SortOrder(a) != SortOrder(b)) return SortOrder(a) < SortOrder(b);
    // 8 of 10 and 98 of 100 both lack 2; the second leads with 0.98 against 0.8.
    return a.CompleteRate() > b.CompleteRate();
}

}  // namespace velmora
