/*
 * Moves a profile through the sets of daily rewards, turns a table row into rewards and works out
 * the wait for the gift. The profile carries all the state: the set, the day reached, and the keys
 * of the unlocked and of the claimed days. A set is left either on a new day or, once parked, with
 * its last claim.
 */
#include "lobby/daily_rules.h"

#include <algorithm>

#include "player/balance.h"
#include "player/save_keys.h"
#include "tables/daily_reward_table.h"

namespace velmora {

namespace {

bool IsSetFinished(const GD_UserInfo& profile) {
    for (int day = 1; day <= kDaysPerSet; ++day) {
        if (!IsDayClaimed(profile, day)) return false;
    }
    return true;
}

void UnlockToday(GD_UserInfo& profile) {
    const auto rows = PlayedRewardDays(profile);
    if (std::ranges::count(rows, profile.CurrentWeekDay, &DailyRewardInfo::Day) > 0) {
        profile.AvailableDailyRewardItemList.push_back(
            DailyDayKey(profile.CurrentDailyRewardSet, profile.CurrentWeekDay));
    }
}

void StartNextSet(GD_UserInfo& profile) {
    const bool isLast = profile.CurrentDailyRewardSet >= DailyRewardTable::instance->GetLastRewardSet();
    profile.CurrentDailyRewardSet = isLast ? 1 : profile.CurrentDailyRewardSet + 1;
    profile.CurrentWeekDay = 1;
    // After the last set the number returns to 1 and the same day keys come round again, so old
    // claims left in the list would count against the new round.
    profile.GetDailyRewardItemList.clear();
    profile.AvailableDailyRewardItemList.clear();
    // Opens day 1 at once; otherwise the new set would have nothing to claim until the next day's
    // visit.
    UnlockToday(profile);
}

}  // namespace

void AdvanceRewardDay(GD_UserInfo& profile) {
    profile.BuyPackageShopItemList.clear();
    // Days 1 to 6 step on whether or not they were claimed. On day 7 a finished set gives way to
    // the next and an unfinished one is parked. The parked value is above the limit as well, so
    // later visits unlock nothing more.
    if (profile.CurrentWeekDay < kDaysPerSet) {
        ++profile.CurrentWeekDay;
        UnlockToday(profile);
    } else if (IsSetFinished(profile)) {
        StartNextSet(profile);
    } else {
        profile.CurrentWeekDay = kParkedDay;
    }
}

bool IsDailyRewardClaimed(const GD_UserInfo& profile, const DailyRewardInfo& row) {
    return IsDayClaimed(profile, row.Day);
}

bool IsDailyRewardClaimable(const GD_UserInfo& profile, const DailyRewardInfo& row) {
    return IsDayUnlocked(profile, row.Day) && !IsDayClaimed(profile, row.Day);
}

void RecordDailyClaim(GD_UserInfo& profile, const DailyRewardInfo& row) {
    profile.GetDailyRewardItemList.push_back(DailyDayKey(profile.CurrentDailyRewardSet, row.Day));
    // A set completed on day 7 itself stays on the board until the next new day; only a parked one
    // moves on here.
    if (profile.CurrentWeekDay == kParkedDay && IsSetFinished(profile)) StartNextSet(profile);
}

std::vector<Reward> RewardsOf(const DailyRewardInfo& row) {
    std::vector<Reward> rewards;
    for (const RewardListItemExpansion& item : row.RewardList) {
        if (item.RewardType != RewardType::None) rewards.push_back(WithGoldScale(RewardOf(item)));
    }
    return rewards;
}

int GiftSecondsLeft(const GD_UserInfo& profile, DateTime now, int coolTime) {
    const DateTime lastGift = DateTime::TryParse(profile.GiftTime).value_or(DateTime());
    // With a cooldown of 600 seconds, 200 seconds passed leave 400, while 700 passed give -100,
    // which is raised to 0.
    return std::max(Saturated(coolTime - (now - lastGift).Ticks() / kTicksPerSecond), 0);
}

}  // namespace velmora
