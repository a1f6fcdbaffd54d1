// How far the player is with each daily mission and achievement, and the order in which they are listed.
#pragma once

#include "player/gd_user_info.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/daily_info.h"

namespace velmora {

struct GoalProgress {
    int count = 0;
    int goal = 0;
    bool isTaken = false;

    bool IsClaimable() const { return !isTaken && count >= goal; }
    float CompleteRate() const { return goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1; }
};

/// A mission whose reward was taken reads as having just reached its goal.
GoalProgress ProgressOf(const GD_UserInfo& profile, const DailyMissionInfo_P& mission);
GoalProgress ProgressOf(const GD_UserInfo& profile, const AchieveInfo& achievement);
void MarkTaken(GD_UserInfo& profile, const DailyMissionInfo_P& mission);
void MarkTaken(GD_UserInfo& profile, const AchieveInfo& achievement);

/// The first step whose reward has not been taken, or else the last.
const AchieveInfo& CurrentStep(const GD_UserInfo& profile, const AchieveGroup& group);

/// The claimable first, then the running by how little is missing, then the taken. Of equals, the further on leads.
bool IsListedBefore(const GoalProgress& a, const GoalProgress& b);

}  // namespace velmora
