// The rows of the mission window. A claim grants at once; the window saves when it closes.
#pragma once

#include "engine/scene/component.h"
#include "lobby/mission_rules.h"

namespace velmora {

class Image;
class Label;
class ProgressBar;
class RewardIcon;
struct Reward;

/// What the two kinds of row share.
class GoalRow : public Component {
protected:
    void ShowProgress(const GoalProgress& progress, const Reward& reward);

    Ref<Label> nameLabel, descLabel, currentValueLabel, getLabel;
    Ref<Image> bgSprite, missionSprite, getButton;
    Ref<ProgressBar> countSlider;
    Ref<RewardIcon> rewardIcon;
};

class DailyMissionItem_P : public GoalRow {
public:
    void SetDailyMissionItem_P(const DailyMissionInfo_P& mission);

private:
    void GetDailyMissionReward();

    DailyMissionInfo_P dailyMissionInfo;
};

/// Shows one step of its group, and moves on to the next when that is claimed.
class AchieveItem_P : public GoalRow {
public:
    void SetAchieveItem(const AchieveInfo& achievement);

private:
    void GetAchieveReward();

    AchieveInfo achieveInfo;
};

}  // namespace velmora
