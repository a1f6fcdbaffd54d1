// What the save holds of the tables: the rows that it names and the numbers that the tables bound. A save names each
// row by the place that the tables' rules fix for it, never by an id that a content update may rename, and spells that
// place as the shipped rows spell their ids, so saves kept before read the same. A value that no place and no row of
// the tables stands for, and that play cannot do without, refuses the start by name; the list of those fields, with
// what play does for each, is `SaveKeys()`, which the start's check walks and whose functions the readers call.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "player/gd_char.h"
#include "player/gd_user_info.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/daily_info.h"
#include "tables/rows/shop_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {

// The daily reward board: a day is known by the save's own set and the day's number.

/// "set2_day5".
std::string DailyDayKey(int set, int day);
/// The set whose rows the board plays for the save: its own, or the first once the tables end before it, as the day
/// after the last set goes on.
int PlayedRewardSet(const GD_UserInfo& profile);
std::vector<DailyRewardInfo> PlayedRewardDays(const GD_UserInfo& profile);
/// The day of the save's set that an entry of its unlocked or claimed list names: by its key, or by the id of a row of
/// the played set, as earlier saves kept it.
std::optional<int> DayOfEntry(const GD_UserInfo& profile, std::string_view entry);
bool HoldsDay(const GD_UserInfo& profile, const std::vector<std::string>& entries, int day);
bool IsDayClaimed(const GD_UserInfo& profile, int day);
/// Each day of visiting unlocks the next, so the days up to the week's day are open, whatever the rows were called
/// when they were unlocked.
bool IsDayUnlocked(const GD_UserInfo& profile, int day);

// Achievements: a goal is known by its ladder and its step, spelt as the decimal of the group's number plus the step.

std::string AchieveStepKey(const AchieveInfo& goal);
/// The goal that an entry of the claimed or reached list names, or nothing for a goal that the tables no longer have.
const AchieveInfo* GoalOfEntry(std::string_view entry);
bool HoldsGoal(const std::vector<std::string>& entries, const AchieveInfo& goal);

// Stages: a clear record is known by the stage's difficulty, chapter and place, "Easy_5_1".

std::string StageKey(const StageInfo& stage);
/// The stage that a clear record names, or null.
const StageInfo* StageOfRecord(std::string_view stageId);
ClearStageInfo* FindClearRecordOf(GD_UserInfo& profile, const StageInfo& stage);
const ClearStageInfo* FindClearRecordOf(const GD_UserInfo& profile, const StageInfo& stage);

// Star rewards: by the difficulty, the chapter and the slot of the chapter's board, "Easy_5_slot2".

std::string StarRewardKey(const ChapterRewardInfo& reward);
/// The key of the star reward that an entry of the claimed list names: by its key, by the id of a row, or as the
/// shipped rows spell an id, "Easy_5_stars40"; nothing for an entry that names none.
std::optional<std::string> StarRewardOfEntry(std::string_view entry);
bool HoldsStarReward(const std::vector<std::string>& entries, const ChapterRewardInfo& reward);

// The daily shop: an offer by its set and its place in the set, "day3_2".

std::string DailyOfferKey(const DailyShopInfo& offer);
/// The key of the offer that an entry of the bought list names, or nothing.
std::optional<std::string> OfferOfEntry(std::string_view entry);
/// Since the cycle of sets began.
int TimesBought(const GD_UserInfo& profile, const DailyShopInfo& offer);

// Research: an owned research is found by its id in whichever list holds it, as the tables may move it to another
// category; a new one goes to the list of the category that the tables give it.

const LabUserBuffInfo* FindOwnedResearch(const GD_UserInfo& profile, std::string_view buffId);
LabUserBuffInfo* FindOwnedResearch(GD_UserInfo& profile, std::string_view buffId);
/// BuffCat::None throws.
const std::vector<LabUserBuffInfo>& ResearchListOf(const GD_UserInfo& profile, BuffCat category);
std::vector<LabUserBuffInfo>& ResearchListOf(GD_UserInfo& profile, BuffCat category);
/// Every owned research, with the category that the tables give it now (its own copy's for one that they lack).
std::vector<std::pair<BuffCat, const LabUserBuffInfo*>> OwnedResearch(const GD_UserInfo& profile);

/// A field of the save that holds a key of a table, or a number that a table bounds.
struct SaveKey {
    std::string_view field;
    std::string_view table;
    std::string_view column;
    /// What play does when the tables no longer hold what the save does.
    std::string_view play;
    /// Why play cannot honour the save, for the box that refuses the start; nothing when it can.
    std::optional<std::string> (*refusal)(const GD_UserInfo& profile, const std::vector<GD_Char>& heroes) = nullptr;
};

std::span<const SaveKey> SaveKeys();

/// The first field that no play can honour on these tables, named with its value and the table.
std::optional<std::string> WhySaveCannotPlay(const GD_UserInfo& profile, const std::vector<GD_Char>& heroes);

}  // namespace velmora
