/*
 * Counts the player's actions towards daily missions and achievements. A mission action first
 * passes the day check, which may clear the counters, then moves its own counter up to the target
 * and, on reaching it, the AllClear counter too. An achievement action raises a running total, or
 * reads the best stage, and the goals of that ladder's group which the value has reached are noted
 * in the profile. Both work on the profile in GameData.
 */
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "online/my_auth_manager.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/mission_counter.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "tables/achieve_table.h"
#include "tables/daily_mission_table_p.h"

namespace velmora::CommonData {
namespace {

/// Null for AllClear, which only the other missions move, and for a mission that the game does not count.
int* ActionCounter(CurrentDailyMission& counters, MissionType type) {
    const auto counter = MissionCounter(type);
    return counter && IsCountedMission(type) && type != MissionType::AllClear ? &(counters.*counter) : nullptr;
}

/// The stamp must not reach the device without the reset. The caller may be halfway through a purchase, so the reset is
/// made in the stored profile and the one in memory is left for its next save point.
void StartMissionDay() {
    AllDailyMissionReset();
    PPManager::Transaction([] {
        // Reads the stored profile back, changes only its mission counters and writes it again, so
        // nothing unsaved in memory slips in. With no stored profile, just the stamp is written.
        if (auto stored = PPManager::GetUserInfo()) {
            stored->CurrentDailyMissionValue = {};
            PPManager::SetUserInfo(*stored);
        }
        PPManager::SetUserDayTimeByMission(MyDeviceTime::DateTimeNow());
    });
}

void RecordReached(int group, int value) {
    const std::vector<AchieveInfo>* goals = AchieveTable::instance->GetGroup(group);
    if (!goals) throw Error("There is no achievement group " + std::to_string(group));
    std::vector<std::string>& reached = GameData::instance->userInfo.GetPlatformAchieveList;
    for (const AchieveInfo& goal : *goals) {
        // Skipping held goals makes a repeated call with the same value harmless, and the loop
        // goes on because one jump can reach several. With goals at 10, 50 and 100, a value of 60
        // records the first two.
        if (goal.AchieveClearValue > value || HoldsGoal(reached, goal)) continue;
        if (goal.GooglePlayAchieveId != MyStrings::None)
            MyAuthManager::Instance()->UpdateAchievement(goal.GooglePlayAchieveId);
        reached.push_back(AchieveStepKey(goal));
    }
}

}  // namespace

bool CheckMissionDay() {
    return MyDeviceTime::DateTimeNow().Date() != PPManager::GetUserDayTimeByMission().Date();
}

void AllDailyMissionReset() {
    GameData::instance->userInfo.CurrentDailyMissionValue = {};
}

void CheckClearDailyMission(MissionType type) {
    // Must come before the counter is read, or the action would be added to the old day's count
    // and then wiped with it.
    if (CheckMissionDay()) StartMissionDay();

    CurrentDailyMission& counters = GameData::instance->userInfo.CurrentDailyMissionValue;
    int* count = ActionCounter(counters, type);
    const auto* mission =
        ListHelper::FindBy(DailyMissionTable_P::instance->deilyMissionList, &DailyMissionInfo_P::MissionType, type);
    // A collected mission holds kMissionCollected in place of a count, so it is tested apart and
    // never incremented.
    if (!count || !mission || *count == kMissionCollected || *count >= mission->MissionClearValue) return;
    ++*count;
    // Full counters have returned above, so a mission gets here with its target met only once a
    // day. With a target of 3, the step from 2 to 3 also raises AllClear, and a fourth action
    // changes nothing.
    if (*count >= mission->MissionClearValue && counters.AllClear != kMissionCollected) ++counters.AllClear;
}

void CheckClearAchieve(AchieveType type, int cnt) {
    GD_UserInfo& profile = GameData::instance->userInfo;
    CurrentAchieve& totals = profile.CurrentAchieveValue;
    const auto raised = [cnt](int& total) {
        AddToBalance(total, cnt);
        return total;
    };
    const AchieveLadder* ladder = LadderOf(type);
    if (!ladder) return;
    switch (type) {
        // The best stage is a level reached and not a sum, so `cnt` plays no part here.
        case AchieveType::StageClearAccu: return RecordReached(ladder->group, profile.BestStage_Easy);
        case AchieveType::CharAccu: return RecordReached(ladder->group, raised(totals.CharAccu));
        case AchieveType::CharLvUpAccu: return RecordReached(ladder->group, raised(totals.CharLvUpAccu));
        case AchieveType::CharEnhanceAccu: return RecordReached(ladder->group, raised(totals.CharEnhanceAccu));
        case AchieveType::CapsuleAccu: return RecordReached(ladder->group, raised(totals.CapsuleAccu));
        default: return;
    }
}

}  // namespace velmora::CommonData
