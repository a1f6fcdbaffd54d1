/*
 * Translates between table rows and the text entries by which a save remembers claims, clears and
 * purchases, and decides whether a save can be played with the current tables. Keys are built from
 * a row's place, such as its set and day, so they outlive renamed row ids; readers accept both
 * such keys and earlier ids, and the Holds and Is functions compare what the entries resolve to.
 * kSaveKeys lists how the saved fields depend on the tables, and WhySaveCannotPlay runs the checks
 * attached to it. Pointers returned here lead into the tables or the profile and last only as long
 * as those lists are unchanged.
 */
#include "player/save_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "tables/achieve_table.h"
#include "tables/chapter_reward_table.h"
#include "tables/common_table.h"
#include "tables/daily_reward_table.h"
#include "tables/daily_shop_table.h"
#include "tables/lab_buff_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

/// A whole number of its own text, without sign or leading zeros, as the keys spell their numbers.
std::optional<int> NumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refusing a leading zero also refuses "0", so a result is at least 1 and callers may subtract
    // 1 from it. It also leaves one spelling per number: "07" is no number here, which lets keys
    // be compared as text. Text that runs past an int or has trailing characters fails too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '0' || text[0] == '-') {
        return std::nullopt;
    }
    return number;
}

/// The two numbers of "{head}{a}{middle}{b}".
std::optional<std::pair<int, int>> NumbersOf(std::string_view text, std::string_view head, std::string_view middle) {
    if (!text.starts_with(head)) return std::nullopt;
    text.remove_prefix(head.size());
    // With head "set" and middle "_day", "set3_day5" splits after the 3 and gives 3 and 5. The
    // first occurrence of the middle counts, so a further one ends up in the second number and
    // makes it fail.
    const std::size_t split = text.find(middle);
    if (split == std::string_view::npos) return std::nullopt;
    const auto first = NumberOf(text.substr(0, split)), second = NumberOf(text.substr(split + middle.size()));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

/// Steps of a ladder, as SubIndex runs, below the distance between two ladders' numbers.
constexpr int kMostSteps = 1'000;

// The place of the first row with the same key, counted from 1; 0 means that no row has it.
template <class Row>
std::size_t PlaceAmong(const std::vector<Row>& rows, const Row& row, auto key) {
    std::size_t place = 1;
    for (const Row& other : rows) {
        if (std::invoke(key, other) == std::invoke(key, row)) return place;
        ++place;
    }
    return 0;
}

std::string Quoted(std::string_view value) {
    return fmt::format("\"{}\"", value);
}

// Puts the field, the value and the table's column into one message, so that whoever reads it can
// find the row that is needed.
std::string Refusal(std::string_view field, std::string_view value, std::string_view why, std::string_view table,
                    std::string_view column) {
    return fmt::format("The save's {} holds {}, which {} in {} (column \"{}\"); play cannot keep what it holds.", field,
                       value, why, table, column);
}

// What refuses a start, one function for each field that play cannot do without.

std::optional<std::string> UnknownClaimedDay(const GD_UserInfo& profile, const std::vector<GD_Char>&) {
    for (const std::string& entry : profile.GetDailyRewardItemList) {
        // An entry that resolves to a day is fine even if that day is not unlocked; the first one
        // that does not resolve ends the search.
        if (DayOfEntry(profile, entry)) continue;
        return Refusal("GetDailyRewardItemList", Quoted(entry),
                       fmt::format("names no day of its set {}", profile.CurrentDailyRewardSet),
                       MyStrings::DailyRewardTableFileName, "DailyRewardId");
    }
    return std::nullopt;
}

std::optional<std::string> UnknownStage(const GD_UserInfo& profile, const std::vector<GD_Char>&) {
    for (const ClearStageInfo& record : profile.ClearStageInfoList) {
        // Checks the same lookup that FindClearRecordOf uses, so a record that passes here can be
        // matched to its stage later.
        if (StageOfRecord(record.StageId)) continue;
        return Refusal("ClearStageInfoList", "a clear of StageId " + Quoted(record.StageId), "names no stage",
                       MyStrings::StageTableFileName, "StageId");
    }
    return std::nullopt;
}

std::optional<std::string> UnknownStarReward(const GD_UserInfo& profile, const std::vector<GD_Char>&) {
    for (const std::string& entry : profile.GetChapterRewardList) {
        if (StarRewardOfEntry(entry)) continue;
        return Refusal("GetChapterRewardList", Quoted(entry), "names no star reward",
                       MyStrings::ChapterRewardTableFileName, "ChapterRewardId");
    }
    return std::nullopt;
}

std::optional<std::string> UnknownOffer(const GD_UserInfo& profile, const std::vector<GD_Char>&) {
    for (const std::string& entry : profile.BuyDailyShopItemList) {
        // An offer counts as known by its place or its id, whatever day the profile is on.
        if (OfferOfEntry(entry)) continue;
        return Refusal("BuyDailyShopItemList", Quoted(entry), "names no offer", MyStrings::DailyShopTableFileName,
                       "DailyShopId");
    }
    return std::nullopt;
}

std::optional<std::string> UnknownResearch(const GD_UserInfo& profile, const std::vector<GD_Char>&) {
    const std::pair<std::string_view, const std::vector<LabUserBuffInfo>*> lists[] = {
        {"LabPuzzleBuffs", &profile.LabPuzzleBuffs}, {"LabBattleBuffs", &profile.LabBattleBuffs},
        {"LabSpellBuffs", &profile.LabSpellBuffs},   {"LabLegendBuffs", &profile.LabLegendBuffs},
        {"LabCampBuffs", &profile.LabCampBuffs},
    };
    // The field's name travels with its list so that the message can say which of the five holds
    // the unknown research.
    for (const auto& [field, list] : lists) {
        for (const LabUserBuffInfo& owned : *list) {
            if (LabBuffTable::instance->FindLabBuff(owned.LabBuff.BuffId)) continue;
            return Refusal(field, fmt::format("{} at level {}", Quoted(owned.LabBuff.BuffId), owned.BuffLv),
                           "is the BuffId of no research", MyStrings::LabBuffTableFileName, "BuffId");
        }
    }
    return std::nullopt;
}

std::optional<std::string> StageBeyondTheLast(const GD_UserInfo& profile, const std::vector<GD_Char>&) {
    const int maxStage = CommonTable::instance->MaxStage;
    // Only CurrStage is compared, and equality with MaxStage still plays. Stages above
    // kHighestStage are lowered by Mend, so a mended save is refused here for a stage between the
    // two limits.
    if (profile.CurrStage <= maxStage) return std::nullopt;
    return fmt::format("currStage is invalid: {} (MaxStage in {} is {})", profile.CurrStage,
                       MyStrings::CommonTableFileName, maxStage);
}

using namespace MyStrings;

// One row per dependency: the saved fields, the table and column they rely on, what happens when
// the table changes, and optionally a function that refuses the start. Rows without a function
// never refuse. The functions run in this order, so the order also decides which message appears
// when several would. The research lists have two rows, for the id and for the cap, but only the
// first carries the check.
const SaveKey kSaveKeys[] = {
    {"CurrentDailyRewardSet", DailyRewardTableFileName, "RewardSet",
     "a set past the tables' last plays the rows of set 1, as the day after the last set does, and keeps its number"},
    {"CurrentWeekDay", DailyRewardTableFileName, "Day",
     "the days 1 to this one of the set are unlocked, whatever the rows' ids; 10000 waits for the set's last claim"},
    {"AvailableDailyRewardItemList", DailyRewardTableFileName, "DailyRewardId",
     "written as \"set{set}_day{day}\"; an earlier id is read through the rows of the set, and one that names no day "
     "unlocks nothing that CurrentWeekDay does not"},
    {"GetDailyRewardItemList", DailyRewardTableFileName, "DailyRewardId",
     "written as \"set{set}_day{day}\"; an earlier id is read through the rows of the set; one that names no day of "
     "the set refuses the start, as that day would pay twice",
     UnknownClaimedDay},
    {"GetAchieveList", AchieveTableFileName, "Group, SubIndex",
     "written as the group's number plus the step (10001 for step 1 of 10000), an earlier id read through the rows; a "
     "goal that the tables dropped stays claimed, and a renumbered one stays claimed"},
    {"GetPlatformAchieveList", AchieveTableFileName, "Group, SubIndex",
     "as GetAchieveList: a goal reached is reported to the platform once"},
    {"ClearStageInfoList", StageTableFileName, "StageId",
     "written as \"{difficulty}_{chapter}_{place}\", the stage's place; an earlier id is read through the rows, and "
     "one that names no stage refuses the start, as its first clear would pay twice",
     UnknownStage},
    {"GetChapterRewardList", ChapterRewardTableFileName, "ChapterRewardId",
     "written as \"{difficulty}_{chapter}_slot{slot}\", the slot of the chapter's board; an earlier id is read "
     "through the rows, and one that names no star reward refuses the start",
     UnknownStarReward},
    {"BuyDailyShopItemList", DailyShopTableFileName, "DailyShopId",
     "written as \"day{day}_{place}\", the offer's place in its set; an earlier id is read through the rows, and one "
     "that names no offer refuses the start, as a sold-out offer would sell again",
     UnknownOffer},
    {"DailyShopDay", DailyShopTableFileName, "Day", "a set that the tables lack offers nothing until the next day"},
    {"CurrentDay", DailyShopTableFileName, "Day",
     "the day counter of the daily shop: past the tables' last day it starts again at the next day, as it does there"},
    {"BuyPackageShopItemList", PackageShopTableFileName, "PackageShopId",
     "the day's purchases by id: a renamed package may be bought again that day, each time for its price, and the "
     "next day empties the list"},
    {"CurrentDailyMissionValue", DailyMissionTablePFileName, "MissionType, MissionClearValue",
     "a counter by type, never by id: above a lowered goal it is done and claimable once; -1 stays claimed"},
    {"CurrentAchieveValue", AchieveTableFileName, "AchieveType, AchieveClearValue",
     "a lifetime count by ladder: every goal of the ladder that it reaches is claimable once"},
    {"LabUpgradeFreeCount", CommonTableFileName, "AdUpgradeFreeCount",
     "at or above a lowered count a free offer is due"},
    {"LabPuzzleBuffs, LabBattleBuffs, LabSpellBuffs, LabLegendBuffs, LabCampBuffs", LabBuffTableFileName, "BuffId",
     "found by id in whichever list holds it, so a research that the tables move to another category keeps its "
     "levels and grows where it is; one whose row is gone refuses the start, as its paid levels would be hidden",
     UnknownResearch},
    {"LabPuzzleBuffs, LabBattleBuffs, LabSpellBuffs, LabLegendBuffs, LabCampBuffs", LabBuffTableFileName, "MaxUpgrade",
     "a level above a lowered cap is kept and shown at the top; the PvP profile uploads it at the cap"},
    {"FreeLabBuffId", LabBuffTableFileName, "BuffId",
     "an id that no research has offers nothing, and a new offer comes"},
    {"CampUpgradeCount", CampUpgradeTableFileName, "LabBuffUpgrade",
     "kept; the camp takes the steps that the tables have up to it; the PvP profile uploads at most the camp levels"},
    {"NewEnemyList, RegistNewEnemyList", CharTableFileName, "CharId",
     "marks of enemies seen: one that the tables lack marks nothing, and is kept"},
    {"GD_CharList CharId, objectId", CharTableFileName, "CharId",
     "a hero that the tables lack stays in the list and its team slot, and leaves the team for play only"},
    {"GD_CharList Level, Enhance, Transcend", CommonTableFileName,
     "CharMaxLvGrade, EvolveMaxLvGrade, TranscendMaxLvGrade1-3, CharMaxEnhanceGrade, CharMaxTranscendGrade",
     "kept above a lowered cap, never lowered; the PvP profile uploads them at the caps"},
    {"CurrStage", CommonTableFileName, "MaxStage",
     "a stage past the tables' last refuses the start: no stored stage is lowered", StageBeyondTheLast},
    {"CurrStage_*, BestStage_*", CommonTableFileName, "MaxStage", "kept as they are; play opens what the tables have"},
};

}  // namespace

std::string DailyDayKey(int set, int day) {
    return fmt::format("set{}_day{}", set, day);
}

// A set outside 1 to the last one plays as set 1, while the profile keeps its own number. With
// three sets, a stored 5 plays set 1.
int PlayedRewardSet(const GD_UserInfo& profile) {
    const int set = profile.CurrentDailyRewardSet;
    return set >= 1 && set <= DailyRewardTable::instance->GetLastRewardSet() ? set : 1;
}

std::vector<DailyRewardInfo> PlayedRewardDays(const GD_UserInfo& profile) {
    return DailyRewardTable::instance->GetDailyRewardListFromRewardSet(PlayedRewardSet(profile));
}

// Reads a key of the current set first, then an earlier row id among the played rows; nothing if
// neither fits.
std::optional<int> DayOfEntry(const GD_UserInfo& profile, std::string_view entry) {
    if (const auto key = NumbersOf(entry, "set", "_day")) {
        // Compared with the stored set number, not the played one, because the keys carry the
        // stored number. If set 5 plays the rows of set 1, "set5_day2" is still day 2. A key of
        // another set falls through to the search by id.
        if (key->first == profile.CurrentDailyRewardSet) return key->second;
    }
    const auto rows = PlayedRewardDays(profile);
    const DailyRewardInfo* row = ListHelper::FindBy(rows, &DailyRewardInfo::DailyRewardId, entry);
    return row ? std::optional(row->Day) : std::nullopt;
}

bool HoldsDay(const GD_UserInfo& profile, const std::vector<std::string>& entries, int day) {
    // An entry that names no day yields an empty optional, which equals no number and so never
    // matches.
    return std::ranges::any_of(entries, [&](const std::string& entry) { return DayOfEntry(profile, entry) == day; });
}

bool IsDayClaimed(const GD_UserInfo& profile, int day) {
    return HoldsDay(profile, profile.GetDailyRewardItemList, day);
}

bool IsDayUnlocked(const GD_UserInfo& profile, int day) {
    // Both sources count: a CurrentWeekDay of 3 unlocks days 1 to 3, and the list can add later
    // days to them.
    return day <= profile.CurrentWeekDay || HoldsDay(profile, profile.AvailableDailyRewardItemList, day);
}

std::string AchieveStepKey(const AchieveInfo& goal) {
    // The sum stays unique as long as groups lie further apart than their steps run; step 1 of
    // group 10000 gives "10001".
    return std::to_string(goal.Group + goal.SubIndex);
}

// Tries the entry as group plus step before trying it as an earlier AchieveId, so a number that
// fits both is read as a step. Text that is not a plain number is no goal.
const AchieveInfo* GoalOfEntry(std::string_view entry) {
    const auto number = NumberOf(entry);
    if (!number) return nullptr;
    for (const AchieveLadder& ladder : kAchieveLadders) {
        const std::vector<AchieveInfo>* goals = AchieveTable::instance->GetGroup(ladder.group);
        // Keeps the number within 1 to 1000 steps above this ladder's group: 10001 belongs to
        // group 10000 as step 1, while 12001 is too far above it and is left for the other
        // ladders.
        if (!goals || *number <= ladder.group || *number - ladder.group > kMostSteps) continue;
        if (const auto* goal = ListHelper::FindBy(*goals, &AchieveInfo::SubIndex, *number - ladder.group)) return goal;
    }
    for (const AchieveGroup& group : AchieveTable::instance->tableList) {
        // No ladder has such a step, so the number is looked for among the row ids of all groups.
        if (const auto* goal = ListHelper::FindBy(group.AchieveInfoList, &AchieveInfo::AchieveId, *number)) return goal;
    }
    return nullptr;
}

bool HoldsGoal(const std::vector<std::string>& entries, const AchieveInfo& goal) {
    return std::ranges::any_of(entries, [&](const std::string& entry) {
        const AchieveInfo* held = GoalOfEntry(entry);
        // Compared by group and step rather than by text, so an earlier id and a key of the same
        // goal count as one.
        return held && held->Group == goal.Group && held->SubIndex == goal.SubIndex;
    });
}

std::string StageKey(const StageInfo& stage) {
    return fmt::format("{}_{}_{}", EnumName(stage.DifficultyType), stage.Chapter, stage.ChapterStageNum);
}

// Computes the stage's position from a key and confirms it, then falls back to a search by row id.
// A key that fails the confirmation is not lost at once, since the same text may still be the id
// of a row.
const StageInfo* StageOfRecord(std::string_view stageId) {
    const auto& stages = StageTable::instance->tableList;
    const std::size_t split = stageId.find('_');
    if (split != std::string_view::npos) {
        const auto difficulty = TryParseEnum<DifficultyType>(stageId.substr(0, split));
        // The cut keeps the underscore in front, which serves as the head: "_2_5" gives chapter 2
        // and place 5.
        const auto place = NumbersOf(stageId.substr(split), "_", "_");
        // The two upper bounds keep the number within its own difficulty and the product small;
        // without them, a large place would run on into the next chapter.
        if (difficulty && *difficulty != DifficultyType::None && place && place->first <= kChaptersPerDifficulty &&
            place->second <= kStagesPerChapter) {
            // Chapters and places count from 1. Chapter 2, place 5 lies kStagesPerChapter + 4
            // stages after the difficulty's first.
            const int number = FirstStageOf(*difficulty) + (place->first - 1) * kStagesPerChapter + place->second - 1;
            // The position holds only if the rows stand in order of their numbers, so the row
            // found must spell the same key before it is accepted.
            if (number <= std::ssize(stages) && StageKey(stages[number - 1]) == stageId) return &stages[number - 1];
        }
    }
    return ListHelper::FindBy(stages, &StageInfo::StageId, stageId);
}

const ClearStageInfo* FindClearRecordOf(const GD_UserInfo& profile, const StageInfo& stage) {
    const auto found = std::ranges::find_if(profile.ClearStageInfoList, [&](const ClearStageInfo& record) {
        const StageInfo* named = StageOfRecord(record.StageId);
        // Compares stage numbers, so a record kept under an earlier id still finds its stage. If
        // several records name the stage, the first one is returned.
        return named && named->StageNum == stage.StageNum;
    });
    return found == profile.ClearStageInfoList.end() ? nullptr : &*found;
}

ClearStageInfo* FindClearRecordOf(GD_UserInfo& profile, const StageInfo& stage) {
    // Casting const away is valid because the profile passed in is not const; the search itself
    // exists once, in the const overload.
    return const_cast<ClearStageInfo*>(FindClearRecordOf(std::as_const(profile), stage));
}

std::string StarRewardKey(const ChapterRewardInfo& reward) {
    const auto& rewards = ChapterRewardTable::instance->chapterRewardList;
    // StarRewardRows answers row indices into the reward list, not rows, which is why the search
    // below goes through rewards[row]. The slot is the position among these, counted from 1.
    const auto slots = StarRewardRows(rewards, reward.Chapter, reward.DifficultyType);
    const auto slot = std::ranges::find_if(
        slots, [&](std::size_t row) { return rewards[row].ChapterRewardId == reward.ChapterRewardId; });
    return fmt::format("{}_{}_slot{}", EnumName(reward.DifficultyType), reward.Chapter, slot - slots.begin() + 1);
}

// Answers the slot key of the reward that an entry names, however the entry spells it, so that
// callers can compare text. The order of attempts matters: slot, then exact row id, then stars.
std::optional<std::string> StarRewardOfEntry(std::string_view entry) {
    const auto& rewards = ChapterRewardTable::instance->chapterRewardList;
    const std::size_t split = entry.find('_');
    // Without an underscore the whole entry is tried as a difficulty, and the result is then
    // ignored because split is npos.
    const auto difficulty = TryParseEnum<DifficultyType>(entry.substr(0, std::min(split, entry.size())));
    if (split != std::string_view::npos && difficulty) {
        // Shared by the two spellings that end in a number. It reads the chapter and that number,
        // then asks isIt about the chapter's rewards in slot order; the first match wins.
        const auto byPlace = [&](std::string_view middle, auto isIt) -> std::optional<std::string> {
            const auto numbers = NumbersOf(entry.substr(split), "_", middle);
            if (!numbers) return std::nullopt;
            const auto slots = StarRewardRows(rewards, numbers->first, *difficulty);
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                if (isIt(slot + 1, rewards[slots[slot]], numbers->second)) return StarRewardKey(rewards[slots[slot]]);
            }
            return std::nullopt;
        };
        if (auto key =
                byPlace("_slot", [](std::size_t slot, auto&, int number) { return static_cast<int>(slot) == number; }))
            return key;
        // An exact id goes before the reading by stars, so a row that bears this very id is chosen
        // even if its star count has changed.
        if (const auto* named = ListHelper::FindBy(rewards, &ChapterRewardInfo::ChapterRewardId, entry))
            return StarRewardKey(*named);
        // As the shipped rows spell a reward: by the stars that it asks for.
        return byPlace("_stars", [](std::size_t, auto& reward, int stars) { return reward.StarCount == stars; });
    }
    // Entries without a difficulty in front can only be row ids.
    const auto* named = ListHelper::FindBy(rewards, &ChapterRewardInfo::ChapterRewardId, entry);
    return named ? std::optional(StarRewardKey(*named)) : std::nullopt;
}

bool HoldsStarReward(const std::vector<std::string>& entries, const ChapterRewardInfo& reward) {
    // Built once, outside the loop; entries that name no reward yield nothing and never equal it.
    const std::string key = StarRewardKey(reward);
    return std::ranges::any_of(entries, [&](const std::string& entry) { return StarRewardOfEntry(entry) == key; });
}

std::string DailyOfferKey(const DailyShopInfo& offer) {
    // The place is counted within the offer's own day, so adding or moving rows ahead of it in
    // that day changes the key.
    const auto set = DailyShopTable::instance->GetDailyShopInfoByDay(offer.Day);
    return fmt::format("day{}_{}", offer.Day, PlaceAmong(set, offer, &DailyShopInfo::DailyShopId));
}

// Answers the key of the offer that an entry names, or nothing.
std::optional<std::string> OfferOfEntry(std::string_view entry) {
    if (const auto key = NumbersOf(entry, "day", "_")) {
        const auto set = DailyShopTable::instance->GetDailyShopInfoByDay(key->first);
        // The entry is returned as written because it already is the key: NumbersOf accepts one
        // spelling per number and none below 1. With four offers on day 2, "day2_4" passes and
        // "day2_5" goes on to the search by id.
        if (key->second <= std::ssize(set)) return std::string(entry);
    }
    const auto* named = ListHelper::FindBy(DailyShopTable::instance->dailyShopList, &DailyShopInfo::DailyShopId, entry);
    return named ? std::optional(DailyOfferKey(*named)) : std::nullopt;
}

// The list holds one entry per purchase, so repeated entries are meant to be counted. Resolving
// them first adds purchases noted under an earlier id to those noted under the key.
int TimesBought(const GD_UserInfo& profile, const DailyShopInfo& offer) {
    const std::string key = DailyOfferKey(offer);
    return static_cast<int>(std::ranges::count_if(
        profile.BuyDailyShopItemList, [&](const std::string& entry) { return OfferOfEntry(entry) == key; }));
}

// Chooses by the category given, not by where a research is stored; use FindOwnedResearch for one
// that the tables may have moved to another category.
const std::vector<LabUserBuffInfo>& ResearchListOf(const GD_UserInfo& profile, BuffCat category) {
    switch (category) {
        case BuffCat::Puzzle: return profile.LabPuzzleBuffs;
        case BuffCat::Battle: return profile.LabBattleBuffs;
        case BuffCat::Spell: return profile.LabSpellBuffs;
        case BuffCat::Legend: return profile.LabLegendBuffs;
        case BuffCat::Camp: return profile.LabCampBuffs;
        // A category without a list throws, since there is no list that a reference could point
        // to.
        default: throw Error("There is no research of the category " + EnumName(category));
    }
}

std::vector<LabUserBuffInfo>& ResearchListOf(GD_UserInfo& profile, BuffCat category) {
    return const_cast<std::vector<LabUserBuffInfo>&>(ResearchListOf(std::as_const(profile), category));
}

// Searches all five lists, so a research is found even where its list no longer matches its
// category. A null result means that it is not owned.
const LabUserBuffInfo* FindOwnedResearch(const GD_UserInfo& profile, std::string_view buffId) {
    for (const auto* list : {&profile.LabPuzzleBuffs, &profile.LabBattleBuffs, &profile.LabSpellBuffs,
                             &profile.LabLegendBuffs, &profile.LabCampBuffs}) {
        const auto found = std::ranges::find(*list, buffId, [](const auto& owned) { return owned.LabBuff.BuffId; });
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

LabUserBuffInfo* FindOwnedResearch(GD_UserInfo& profile, std::string_view buffId) {
    return const_cast<LabUserBuffInfo*>(FindOwnedResearch(std::as_const(profile), buffId));
}

std::vector<std::pair<BuffCat, const LabUserBuffInfo*>> OwnedResearch(const GD_UserInfo& profile) {
    std::vector<std::pair<BuffCat, const LabUserBuffInfo*>> owned;
    for (const auto* list : {&profile.LabPuzzleBuffs, &profile.LabBattleBuffs, &profile.LabSpellBuffs,
                             &profile.LabLegendBuffs, &profile.LabCampBuffs}) {
        for (const LabUserBuffInfo& research : *list) {
            const LabBuffInfo* row = LabBuffTable::instance->FindLabBuff(research.LabBuff.BuffId);
            // The table's category wins over the saved copy's, so a moved research is reported
            // under its present category though it stays in its old list. The copy decides only
            // when the row is gone.
            owned.emplace_back(row ? row->BuffCat : research.LabBuff.BuffCat, &research);
        }
    }
    return owned;
}

std::span<const SaveKey> SaveKeys() {
    return kSaveKeys;
}

// Answers the first refusal in the order of kSaveKeys, or nothing when the save can be played. It
// changes neither the profile nor the heroes.
std::optional<std::string> WhySaveCannotPlay(const GD_UserInfo& profile, const std::vector<GD_Char>& heroes) {
    for (const SaveKey& key : kSaveKeys) {
        if (!key.refusal) continue;
        if (auto why = key.refusal(profile, heroes)) return why;
    }
    return std::nullopt;
}

}  // namespace velmora
