// The mission window, with a tab of daily missions and a tab of achievements. It saves when it closes.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class Grid;
class Label;
class ScrollView;
class TabBtn;

class MissionManager_P : public Popup<MissionManager_P> {
public:
    /// The lobby's red dot. The two checks only ever show it; MenuManager::MissionCheck hides it.
    Ref<Node> missionTicker;

    void InitMission(CloseCallback callback);
    void OnCloseButtonClick() { DestroyMe(); }
    void CloseMission() { DestroyMe(); }
    void CheckDailyMission();
    void CheckAchieve();

private:
    void OnDailyMissionButtonClick();
    void OnAchieveButtonClick();
    void ShowDailyMission();
    void ShowAchieve();
    void BeginList(Ref<TabBtn> tab, std::string_view titleKey);
    void RemoveMission();
    void ShowDot(Node& tabDot, bool isShown);
    void DestroyMe();

    Ref<Label> missionNameLabel;
    Ref<TabBtn> dailyMissionTab, achieveTab, _shownTab;
    Ref<Node> dailyMissionTicker, achieveTicker;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
};

}  // namespace velmora
