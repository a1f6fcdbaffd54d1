// The rules of the daily reward board and of the timed gift. Each day with a visit unlocks the next of a set's seven
// rewards, so no day away loses one. The next set begins once all seven are claimed and the seventh day is over.
#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "lobby/rewards.h"
#include "player/gd_user_info.h"
#include "tables/rows/daily_info.h"

namespace velmora {

/// The `CurrentWeekDay` of a set whose last day has passed with rewards unclaimed.
inline constexpr int kParkedDay = 10000;

/// One new day of visiting.
void AdvanceRewardDay(GD_UserInfo& profile);
bool IsDailyRewardClaimed(const GD_UserInfo& profile, const DailyRewardInfo& row);
bool IsDailyRewardClaimable(const GD_UserInfo& profile, const DailyRewardInfo& row);
/// The last claim of a parked set starts the next set at once.
void RecordDailyClaim(GD_UserInfo& profile, const DailyRewardInfo& row);
/// Without the padding, and with the gold scaled.
std::vector<Reward> RewardsOf(const DailyRewardInfo& row);

/// 0 when the gift is ready.
int GiftSecondsLeft(const GD_UserInfo& profile, DateTime now, int coolTime);

}  // namespace velmora
