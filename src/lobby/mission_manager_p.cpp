/*
 * Fills one scrolling list with pooled rows for either of two tabs, and sets the red dots beside
 * them. Both tabs go through BeginList, which empties the grid before the caller spawns new rows
 * into it. Progress is read from the player's profile whenever a list is sorted or a dot is
 * checked, so nothing here caches it. Closing gives the rows back, saves, and has the lobby work
 * out its own dot again.
 */
#include "lobby/mission_manager_p.h"

#include <algorithm>

#include "battle/units/pool_ui.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/menu_manager.h"
#include "lobby/mission_items.h"
#include "lobby/tab_btn.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/achieve_table.h"
#include "tables/daily_mission_table_p.h"

namespace velmora {

namespace {

// A lambda rather than a function pointer, because ProgressOf is overloaded: the row's type picks
// the overload at each call.
constexpr auto kProgress = [](const auto& row) { return ProgressOf(GameData::instance->userInfo, row); };

// Takes a copy, so sorting leaves the table's own order alone. Rows that compare equal keep that
// order, since the sort is stable.
template <class Row>
std::vector<Row> InListOrder(std::vector<Row> rows) {
    std::ranges::stable_sort(rows, IsListedBefore, kProgress);
    return rows;
}

template <class Row>
bool IsAnyClaimable(const std::vector<Row>& rows) {
    return std::ranges::any_of(rows, &GoalProgress::IsClaimable, kProgress);
}

}  // namespace

VELMORA_COMPONENT(MissionManager_P, missionTicker, missionNameLabel, dailyMissionTab, achieveTab, dailyMissionTicker,
                  achieveTicker, scrollView, grid, OnDailyMissionButtonClick, OnAchieveButtonClick, OnCloseButtonClick);

void MissionManager_P::InitMission(CloseCallback callback) {
    BeginPopup(std::move(callback));
    // Called directly and not through the tab's handler, which would do nothing if the daily tab
    // was still the shown one from an earlier opening.
    ShowDailyMission();
}

void MissionManager_P::OnDailyMissionButtonClick() {
    // A tap on the open tab neither clicks nor rebuilds, so the list keeps its scroll position.
    if (_shownTab == dailyMissionTab) return;
    PlayClick();
    ShowDailyMission();
}

void MissionManager_P::OnAchieveButtonClick() {
    if (_shownTab == achieveTab) return;
    PlayClick();
    ShowAchieve();
}

void MissionManager_P::BeginList(Ref<TabBtn> tab, std::string_view titleKey) {
    _shownTab = tab;
    tab->SelectTab();
    missionNameLabel->SetTextKey(titleKey);
    RemoveMission();
    scrollView->ResetPosition();
    grid->RequestReposition();
}

void MissionManager_P::ShowDailyMission() {
    // The day is checked before anything is read, so that the dot and the rows come from the same
    // counters.
    if (CommonData::CheckMissionDay()) CommonData::AllDailyMissionReset();
    CheckDailyMission();
    BeginList(dailyMissionTab, "UIMission/MISSION_TAB_DailyMission");
    for (const DailyMissionInfo_P& mission : InListOrder(DailyMissionTable_P::instance->deilyMissionList)) {
        Pool_UI::Get().Spawn<DailyMissionItem_P>("DailyMissionItem_P", grid->NodeRef())->SetDailyMissionItem_P(mission);
    }
}

void MissionManager_P::ShowAchieve() {
    BeginList(achieveTab, "UIMission/MISSION_TAB_Achievement");
    std::vector<AchieveInfo> steps;
    for (const AchieveGroup& group : AchieveTable::instance->tableList) {
        // Each group gives one row, however many steps it has.
        steps.push_back(CurrentStep(GameData::instance->userInfo, group));
    }
    for (const AchieveInfo& step : InListOrder(steps)) {
        Pool_UI::Get().Spawn<AchieveItem_P>("AchieveItem_P", grid->NodeRef())->SetAchieveItem(step);
    }
}

void MissionManager_P::RemoveMission() {
    Pool_UI::Get().DespawnChildrenOf(grid->NodeRef());
}

void MissionManager_P::CheckDailyMission() {
    ShowDot(*dailyMissionTicker, IsAnyClaimable(DailyMissionTable_P::instance->deilyMissionList));
}

void MissionManager_P::CheckAchieve() {
    // Looks through the steps of each group, not just the one its row shows, and stops at the
    // first that can be claimed.
    ShowDot(*achieveTicker, std::ranges::any_of(AchieveTable::instance->tableList, IsAnyClaimable<AchieveInfo>,
                                                &AchieveGroup::AchieveInfoList));
}

void MissionManager_P::ShowDot(Node& tabDot, bool isShown) {
    tabDot.SetActive(isShown);
    // Both tabs share this dot, so a tab with nothing to claim must not hide what the other has
    // lit.
    if (isShown) missionTicker->SetActive(true);
}

void MissionManager_P::DestroyMe() {
    RemoveMission();
    CommonData::SaveUserInfoInLocal();
    // Asked only now, when no more claims can come from the rows.
    MenuManager::instance->MissionCheck();
    EndPopup();
}

}  // namespace velmora
