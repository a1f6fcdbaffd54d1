/*
 * Gives random heroes and answers questions about grades, chapters and legends. The capsule, chest
 * and admin draws differ in their candidates and in where they report a first-time hero; all of
 * them end in GiveOneOf, which picks a row, grants the copies to the player's records and builds
 * the hero record to show. The other functions only read the player's progress and the tables.
 */
#include "core/list_helper.h"
#include "engine/base/error.h"
#include "heroes/get_chest_chars.h"
#include "heroes/hero_records.h"
#include "lobby/stage_clear_info.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/lab_buff_table.h"
#include "tables/stage_table.h"

namespace velmora::CommonData {
namespace {

// What a draw hands back: the record to show, and whether the hero is new, which the callers need
// for their lists of new heroes.
struct Gift {
    GD_Char hero;
    bool isFirstTime = false;
};

Gift GiveOneOf(const std::vector<CharInfo>& candidates, int grade, int copies) {
    if (candidates.empty()) throw Error("There is no hero to give for grade " + std::to_string(grade));
    const CharInfo& row = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // The grant comes first because its answer decides the count in the record. Five copies of a
    // new hero show 4 spare ones, five of an owned hero show 5.
    const bool isFirstTime = GrantHero(row.CharId, copies).isNew;
    return {MakeHero(row, isFirstTime ? copies - 1 : copies, false), isFirstTime};
}

Gift GiveOfGrade(int grade, int copies) {
    return GiveOneOf(CharTable::instance->GetCharListFromGrade(grade), grade, copies);
}

}  // namespace

GD_Char CreateCharByGrade_Capsule(int grade, int cnt) {
    const auto unlocked = CharTable::instance->GetCharListFromBelowChapter(GetBestChapter());
    const auto ofGrade = ListHelper::Where(unlocked, [grade](const CharInfo& row) { return row.Grade == grade; });
    // If no unlocked hero has the grade, the draw is made from all unlocked ones, so the hero may
    // be of another grade than asked for.
    const Gift gift = GiveOneOf(ofGrade.empty() ? unlocked : ofGrade, grade, cnt);
    if (gift.isFirstTime && StageClearInfo::instance) StageClearInfo::instance->NewGetCharList.push_back(gift.hero);
    return gift.hero;
}

GD_Char CreateCharByGrade_ChestBox(int grade, int cnt) {
    const Gift gift = GiveOfGrade(grade, cnt);
    if (gift.isFirstTime && GetChestChars::instance) {
        GetChestChars::instance->FirstGetCharObjectIdList.push_back(gift.hero.objectId);
    }
    return gift.hero;
}

GD_Char CreateCharByGrade_Admin(int grade, int cnt) {
    return GiveOfGrade(grade, cnt).hero;
}

int GetBestChapter() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    int best = 0;
    for (const int stage : {profile.BestStage_Easy, profile.BestStage_Hard, profile.BestStage_Hell}) {
        best = std::max(best, StageTable::instance->GetStageInfoSimple(stage).Chapter);
    }
    return best;
}

int GetRandomGrade(const std::vector<int>& percents, int plusNum) {
    const int roll = Random::Range(0, 100);
    int sum = 0;
    for (int bucket = 0; bucket < std::ssize(percents); ++bucket) {
        // Running total of the percents. With {60, 30, 10}, `plusNum` 1 and a roll of 75, the sums
        // go 60, 90, so bucket 1 is hit and the result is 2. Buckets that begin at 100 or beyond
        // can't be drawn.
        sum += percents[bucket];
        if (roll < sum) return plusNum + bucket;
    }
    return 0;
}

std::vector<std::string> GetableLegendCharList() {
    const auto isOwned = [](const std::string& charId) { return GameData::instance->IsExistGDCharFromCharId(charId); };
    std::vector<std::string> legends;
    for (const LabBuffInfo& row : LabBuffTable::instance->GetLegendLabBuffInfoList()) {
        // all_of holds for an empty list, so a row that names no unlocking heroes counts as
        // obtainable.
        if (std::ranges::all_of(row.LegendGetList, isOwned)) legends.push_back(row.LegendCharId);
    }
    return legends;
}

GD_Char CopyGDChar(const GD_Char& hero) {
    // Copies field by field; whatever is not named here keeps its default, so a new hero field
    // shows up in previews only once it is added.
    return {
        .objectId = hero.objectId,
        .CharId = hero.CharId,
        .Level = hero.Level,
        .Count = hero.Count,
        .IsEvolve = hero.IsEvolve,
        .Enhance = hero.Enhance,
        .Transcend = hero.Transcend,
        .IsNew = hero.IsNew,
    };
}

}  // namespace velmora::CommonData
