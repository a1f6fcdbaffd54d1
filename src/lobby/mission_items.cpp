/*
 * Fills the rows for daily missions and achievements and pays out their rewards. Both kinds turn
 * their goal into a GoalProgress and pass it to GoalRow::ShowProgress, which draws the shared
 * parts. A claim checks the progress afresh, marks the goal as taken in the profile, pays, redraws
 * the row and lets MissionManager_P check that kind of goal again. The row keeps a copy of its
 * goal, and the claim works from that copy.
 */
#include "lobby/mission_items.h"

#include <algorithm>

#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "lobby/mission_manager_p.h"
#include "lobby/reward_icon.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "tables/achieve_table.h"

namespace velmora {

namespace {

GD_UserInfo& Profile() {
    return GameData::instance->userInfo;
}

void Pay(const Reward& reward) {
    // Reward lists may hold entries of type None; they are passed over without an announcement.
    if (reward.type == RewardType::None) return;
    GrantReward(reward);
    AnnounceReward(reward);
    // Comes after the grant, so that the display picks up the new balance.
    MoneyManager::instance->UpdateMoney();
}

/// The row has room for one reward: the first that the claim pays.
RewardListItem ShownReward(const DailyMissionInfo_P& mission) {
    // For a list of None, Cash, Gold this picks Cash. An empty list, or one with nothing but None,
    // gives a default item.
    const auto shown = std::ranges::find_if(
        mission.RewardList, [](const RewardListItem& item) { return item.RewardType != RewardType::None; });
    return shown == mission.RewardList.end() ? RewardListItem{} : *shown;
}

/// Unlike a mission's, its gold is not scaled.
Reward RewardOf(const AchieveInfo& achievement) {
    return {achievement.RewardType, achievement.RewardValue, {}};
}

}  // namespace

VELMORA_COMPONENT(DailyMissionItem_P, nameLabel, descLabel, currentValueLabel, getLabel, bgSprite, missionSprite,
                  getButton, countSlider, rewardIcon, GetDailyMissionReward);
VELMORA_COMPONENT(AchieveItem_P, nameLabel, descLabel, currentValueLabel, getLabel, bgSprite, missionSprite, getButton,
                  countSlider, rewardIcon, GetAchieveReward);

void GoalRow::ShowProgress(const GoalProgress& progress, const Reward& reward) {
    const bool isClaimable = progress.IsClaimable();
    // Taken is tested first, so a finished goal shows as done whatever its count says.
    bgSprite->SetSprite(progress.isTaken ? "row_done" : isClaimable ? "row_selected" : "row");
    countSlider->SetValue(progress.CompleteRate());
    currentValueLabel->SetText(Format("{0}/{1}", progress.count, progress.goal));
    rewardIcon->Show(reward);
    rewardIcon->SetTaken(progress.isTaken);
    // This changes the look of the button, not whether it reacts; the claim methods do their own
    // check.
    getButton->SetSprite(isClaimable ? "btn_06_n" : "btn_04_d");
    getLabel->SetTextKey(progress.isTaken ? "UIMission/MISSION_BTN_Done" : "UIMission/MISSION_BTN_RewardGet");
    CommonData::ChangeLabel(getLabel, LabelSize::Normal, isClaimable ? LabelType::Normal : LabelType::Disable, true);
}

void DailyMissionItem_P::SetDailyMissionItem_P(const DailyMissionInfo_P& mission) {
    // Kept for the claim, which is called without arguments.
    dailyMissionInfo = mission;
    const GoalProgress progress = ProgressOf(Profile(), mission);
    const std::string id = std::to_string(mission.MissionId);
    missionSprite->SetSprite(Format("img_DailyMission_{0}_n", EnumName(mission.MissionType)));
    nameLabel->SetText(Tr("DailyMissionName/" + id));
    descLabel->SetText(Tr("DailyMissionDesc/" + id, progress.goal));
    ShowProgress(progress, WithGoldScale(RewardOf(ShownReward(mission))));
}

void DailyMissionItem_P::GetDailyMissionReward() {
    if (!ProgressOf(Profile(), dailyMissionInfo).IsClaimable()) return;
    // Marked before paying, so that a repeated press fails the check above and is not paid twice.
    MarkTaken(Profile(), dailyMissionInfo);
    // Pays the whole list, although the row shows a single reward, and scales the gold as the row
    // does.
    for (const RewardListItem& item : dailyMissionInfo.RewardList) Pay(WithGoldScale(RewardOf(item)));
    SetDailyMissionItem_P(dailyMissionInfo);
    MissionManager_P::instance->CheckDailyMission();
}

void AchieveItem_P::SetAchieveItem(const AchieveInfo& achievement) {
    achieveInfo = achievement;
    const GoalProgress progress = ProgressOf(Profile(), achievement);
    const std::string group = std::to_string(achievement.Group);
    missionSprite->SetSprite(Format("img_Achieve_{0}_n", EnumName(achievement.AchieveType)));
    // The steps of a group share one name text, with the step's number filled in; the goal is
    // filled into the description the same way.
    nameLabel->SetText(Tr("AchieveName/" + group, achievement.SubIndex));
    descLabel->SetText(Tr("AchieveDesc/" + group, progress.goal));
    ShowProgress(progress, RewardOf(achievement));
    // Replaces the text that ShowProgress has just set, so it has to come after it: an open goal
    // reads "3 / 10", a taken one "10/10".
    if (!progress.isTaken) currentValueLabel->SetText(Format("{0} / {1}", progress.count, progress.goal));
}

void AchieveItem_P::GetAchieveReward() {
    if (!ProgressOf(Profile(), achieveInfo).IsClaimable()) return;
    MarkTaken(Profile(), achieveInfo);
    // Has to come before SetAchieveItem, which overwrites achieveInfo with the next step.
    Pay(RewardOf(achieveInfo));
    const AchieveTable& table = *AchieveTable::instance;
    // Moves the row on to the next step but not past the last. In a group of 5, step 3 leads to 4,
    // while step 5 stays at 5 and is redrawn as taken.
    const int step = std::min(achieveInfo.SubIndex + 1, table.GetGroupLength(achieveInfo.Group));
    SetAchieveItem(table.GetAchieveInfo(achieveInfo.Group, step));
    MissionManager_P::instance->CheckAchieve();
}

}  // namespace velmora
