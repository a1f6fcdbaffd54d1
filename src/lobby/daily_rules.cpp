#include "lobby/daily_rules.h"

#include <algorithm>

#include "player/balance.h"
#include "tables/daily_reward_table.h"

namespace velmora {

namespace {

bool IsSetFinished(const GD_UserInfo& profile) {
    return profile.GetDailyRewardItemList.size() >= kDaysPerSet;
}

void UnlockToday(GD_UserInfo& profile) {
    const auto rows = DailyRewardTable::instance->GetDailyRewardListFromRewardSet(profile.CurrentDailyRewardSet);
    const auto today = std::ranges::find(rows, profile.CurrentWeekDay, &DailyRewardInfo::Day);
    if (today != rows.end()) profile.AvailableDailyRewardItemList.push_back(today->DailyRewardId);
}

void StartNextSet(GD_UserInfo& profile) {
    const bool isLast = profile.CurrentDailyRewardSet >= DailyRewardTable::instance->GetLastRewardSet();
    profile.CurrentDailyRewardSet = isLast ? 1 : profile.CurrentDailyRewardSet + 1;
    profile.CurrentWeekDay = 1;
    profile.GetDailyRewardItemList.clear();
    profile.AvailableDailyRewardItemList.clear();
    UnlockToday(profile);
}

}  // namespace

void AdvanceRewardDay(GD_UserInfo& profile) {
    profile.BuyPackageShopItemList.clear();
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
    return std::ranges::count(profile.GetDailyRewardItemList, row.DailyRewardId) > 0;
}

bool IsDailyRewardClaimable(const GD_UserInfo& profile, const DailyRewardInfo& row) {
    return std::ranges::count(profile.AvailableDailyRewardItemList, row.DailyRewardId) > 0 &&
           !IsDailyRewardClaimed(profile, row);
}

void RecordDailyClaim(GD_UserInfo& profile, const DailyRewardInfo& row) {
    profile.GetDailyRewardItemList.push_back(row.DailyRewardId);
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
    return std::max(Saturated(coolTime - (now - lastGift).Ticks() / kTicksPerSecond), 0);
}

}  // namespace velmora
