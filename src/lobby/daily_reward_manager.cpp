/*
 * Draws the current set's days, pays out a claimed one and unlocks a day on a new day's visit. The
 * rules change the profile and this code shows the result: a press on a day goes to the manager,
 * which checks it again, grants the rewards, records the claim and then redraws the board from the
 * profile.
 */
#include "lobby/daily_reward_manager.h"

#include "core/notice/simple_notice.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/daily_rules.h"
#include "lobby/menu_manager.h"
#include "lobby/reward_icon.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "tables/daily_reward_table.h"
#include "tables/rows/achieve_info.h"

namespace velmora {

namespace {

constexpr float kSecondsBetweenNotices = 0.3f;

}  // namespace

VELMORA_COMPONENT(DailyRewardItem, dayLabel, bgSprite, flagSprite, getButtonObj, glowObj, lockObj, tickerSpot,
                  rewardIcons, OnGetButtonClick);
VELMORA_COMPONENT(DailyRewardManager, rewardSetLabel, dailyRewardItems, tickerPlace, OnCloseButtonClick);

void DailyRewardItem::SetDailyRewardItem(const DailyRewardInfo& row) {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    _row = row;
    const bool isClaimed = IsDailyRewardClaimed(profile, row);
    dayLabel->SetText(Tr("UIDailyReward/DAILYREWARD_LBL_Day", row.Day));
    CommonData::ChangeLabel(dayLabel, LabelSize::Small, isClaimed ? LabelType::Disable : LabelType::Normal, true);
    bgSprite->SetSprite(isClaimed ? "img_bg_05_d" : "img_bg_05_n");
    flagSprite->SetSprite(isClaimed ? "img_longflag_01_d" : "img_longflag_01_n");
    const bool isClaimable = IsDailyRewardClaimable(profile, row);
    getButtonObj->SetActive(isClaimable);
    glowObj->SetActive(isClaimable);
    // Locked is what remains when a day is neither claimed nor claimable. A day therefore shows
    // the glowing button, the lock, or neither once it is claimed.
    lockObj->SetActive(!isClaimed && !isClaimable);

    const std::vector<Reward> rewards = RewardsOf(row);
    // Spare icons are switched off each time, because the same item is filled again after a claim
    // and may then hold a row with fewer rewards.
    for (size_t index = 0; index < rewardIcons.size(); ++index) {
        rewardIcons[index]->SetActive(index < rewards.size());
        if (index >= rewards.size()) continue;
        rewardIcons[index]->Show(rewards[index]);
        rewardIcons[index]->SetTaken(isClaimed);
    }
}

void DailyRewardItem::OnGetButtonClick() {
    // A copy, because the claim may put the next set on the board.
    DailyRewardManager::instance->GetDailyRewardItem(DailyRewardInfo(_row), *tickerSpot);
}

bool DailyRewardManager::CalcDay() {
    const DateTime now = MyDeviceTime::DateTimeNow();
    // Compares calendar dates, not hours passed: visits at 23:50 and 00:10 count as two days.
    // However long the absence was, one visit advances the board by one day.
    if (now.Date() == PPManager::GetUserDayTimeByReward().Date()) return false;
    AdvanceRewardDay(GameData::instance->userInfo);
    // The stamp without the unlocked day would lose that day.
    CommonData::SaveUserInfoWith([now] { PPManager::SetUserDayTimeByReward(now); });
    return true;
}

void DailyRewardManager::InitDailyReward(CloseCallback callback) {
    BeginPopup(std::move(callback));
    ShowDailyReward();
}

void DailyRewardManager::ShowDailyReward() {
    const int set = GameData::instance->userInfo.CurrentDailyRewardSet;
    rewardSetLabel->SetText(Tr("UIDailyReward/DAILYREWARD_LBL_Set", set));
    const auto rows = PlayedRewardDays(GameData::instance->userInfo);
    for (size_t day = 0; day < dailyRewardItems.size(); ++day) {
        dailyRewardItems[day]->SetActive(day < rows.size());
        if (day < rows.size()) dailyRewardItems[day]->SetDailyRewardItem(rows[day]);
    }
}

void DailyRewardManager::GetDailyRewardItem(const DailyRewardInfo& row, const Node& tickerSpot) {
    GameData& data = *GameData::instance;
    // Once the claim is recorded below, the day is no longer claimable, so a second press on it
    // stops here and grants nothing.
    if (!IsDailyRewardClaimable(data.userInfo, row)) return;
    // The days fill the board, and the ticker's own place lies over them.
    tickerPlace->GetNode().SetPosition(tickerSpot.Position());
    std::vector<GD_Char> newHeroes;
    int heroCopies = 0;
    const std::vector<Reward> rewards = RewardsOf(row);
    for (const Reward& reward : rewards) {
        // A true answer marks a hero who gets the new hero popup. The copies are counted apart
        // from that, so the achievement also advances for heroes without one.
        if (GrantReward(reward)) newHeroes.push_back(data.GetGDCharFromObjectId(reward.charId));
        if (reward.type == RewardType::CharId) heroCopies += reward.amount;
    }
    // Has to come before the redraw, which reads the claim from the profile. The last claim of a
    // parked set also moves the profile on, and the redraw then shows the next set.
    RecordDailyClaim(data.userInfo, row);
    if (heroCopies > 0) CommonData::CheckClearAchieve(AchieveType::CharAccu, heroCopies);
    MoneyManager::instance->UpdateMoney();
    ShowDailyReward();
    ShowNewHeroes(newHeroes);
    // After the new heroes, whose popup keeps the lines back until it closes.
    float delay = 0;
    for (const Reward& reward : rewards) {
        // Three rewards are announced with delays of 0, 0.3 and 0.6 seconds, so that their lines
        // do not start together.
        AnnounceReward(reward, delay);
        delay += kSecondsBetweenNotices;
    }
}

// Both ways of closing end here, and the profile is saved before the popup ends.
void DailyRewardManager::DestroyMe() {
    CommonData::CheckDailyReward();
    MenuManager::instance->MissionCheck();
    CommonData::CheckCharUpgradeable();
    CommonData::CheckFreeProducts();
    CommonData::SaveUserInfoInLocal();
    EndPopup();
}

}  // namespace velmora
