/*
 * Judges the stages and waves once all tables are read, and stops at the first row that breaks a
 * rule, with a message that names its file and column. One check holds each stage row to the
 * number, difficulty, chapter and place that follow from its position. The other builds a map from
 * character id to camp flag and holds the camps, bosses and enemies of both tables to it. Neither
 * changes the rows.
 */
#include "tables/rows/campaign_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "tables/rows/table_rows.h"

namespace velmora {
namespace {

// Joins all names but the last with commas and puts "and" before the last, as in "A, B and C". The
// last name is copied before it is popped, since a reference to it would dangle.
std::string Layout() {
    std::vector<std::string> names;
    for (const DifficultyType difficulty : kStageDifficulties) names.push_back(EnumName(difficulty));
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("{} chapters of {} stages in each of {} and {}", kChaptersPerDifficulty, kStagesPerChapter,
                       Join(names, ", "), last);
}

/// Where the row of stage `number` is, for a message about the row that stands in its place.
std::string WhereIs(std::span<const StageInfo> stages, int number) {
    // The position counts from 0 and the header is row 1, so the first stage, at position 0, is
    // told as row 2.
    const auto found = std::ranges::find(stages, number, &StageInfo::StageNum);
    if (found == stages.end()) return fmt::format("no row is stage {}", number);
    return fmt::format("stage {} is row {}", number, found - stages.begin() + 2);
}

void RequirePlace(std::span<const StageInfo> stages, std::size_t index) {
    const char* file = MyStrings::StageTableFileName;
    const StageInfo& stage = stages[index];
    const int number = static_cast<int>(index) + 1;
    // Comes before PlaceOfStage, which is thus asked only for numbers from 1 to kStageCount.
    if (number > kStageCount) {
        FailRowOf(file, index, "StageNum",
                  fmt::format("the table holds {} stages, {}, and this row would be stage {}", kStageCount, Layout(),
                              number));
    }
    // Judged before the other columns, so that their messages speak of a row whose number is
    // right. The row at index 4 must say 5.
    if (stage.StageNum != number) {
        FailRowOf(file, index, "StageNum",
                  fmt::format("the game reads stage {} from this row, which says it is stage {}, and {}", number,
                              stage.StageNum, WhereIs(stages, number)));
    }
    const StagePlace place = PlaceOfStage(number);
    // The text in `written` is built for each row, even when the rule holds. It may be a
    // temporary, as it lives until the call ends.
    const auto require = [&](bool holds, std::string_view column, std::string_view written) {
        if (holds) return;
        FailRowOf(file, index, column,
                  fmt::format("stage {} is stage {} of chapter {} of {}, as the game numbers {}, and this row says {}",
                              number, place.place, place.chapter, EnumName(place.difficulty), Layout(), written));
    };
    require(stage.DifficultyType == place.difficulty, "DifficultyType", QuoteCell(EnumName(stage.DifficultyType)));
    require(stage.Chapter == place.chapter, "Chapter", fmt::format("chapter {}", stage.Chapter));
    require(stage.ChapterStageNum == place.place, "ChapterStageNum", fmt::format("stage {}", stage.ChapterStageNum));
}

using CampFlags = std::unordered_map<std::string_view, bool>;

/// An id that names no character is not judged here.
template <class Rows>
void RequireRoles(const char* file, const Rows& rows, const CampFlags& isCamp) {
    // An unknown id keeps either role, so the tests below that need a real id must ask for it
    // themselves.
    const auto keepsRole = [&](const std::string& id, bool isToBeCamp) {
        const auto found = isCamp.find(id);
        return found == isCamp.end() || found->second == isToBeCamp;
    };
    const auto failFighter = [&](std::size_t index, std::string_view column, const std::string& id) {
        FailRowOf(file, index, column,
                  fmt::format("{} is a camp of {}, and a wave ends when a camp falls, so an enemy or a boss cannot be "
                              "one",
                              QuoteCell(id), MyStrings::CharTableFileName));
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Rows of both tables are read as an Encounter, which lets one function judge stages and
        // waves.
        const Encounter& encounter = rows[index];
        const std::string& camp = encounter.CampSpawnInfo.Camp_CharId;
        // "None" needs its own test, since an id missing from the map would pass keepsRole. A camp
        // is required, while a boss may be "None".
        if (camp == MyStrings::None || !keepsRole(camp, true)) {
            FailRowOf(file, index, "Camp_CharId",
                      fmt::format("{} is no camp of {}, and a wave ends when its camp falls", QuoteCell(camp),
                                  MyStrings::CharTableFileName));
        }
        const std::string& boss = encounter.BossSpawnInfo.Boss_CharId;
        if (boss != MyStrings::None && !keepsRole(boss, false)) failFighter(index, "Boss_CharId", boss);
        for (const EnemySpawnInfo& group : encounter.EnemySpawnInfoList) {
            if (!keepsRole(group.E_CharId, false)) {
                // The column is named by the group's own slot, not its position in the list: slot
                // 3 gives "E3_CharId".
                failFighter(index, fmt::format("E{}_CharId", group.Slot), group.E_CharId);
            }
        }
    }
}

}  // namespace

void StagesStandAtTheirPlaces(const TableRows& rows) {
    for (std::size_t index = 0; index < rows.stages.size(); ++index) RequirePlace(rows.stages, index);
    // RequirePlace has already refused rows past kStageCount, so a table that gets here is either
    // complete or too short.
    if (rows.stages.size() >= static_cast<std::size_t>(kStageCount)) return;
    const char* file = MyStrings::StageTableFileName;
    // Points at the row that should follow the last one: with 10 stages, the last is row 11, and
    // stage 11 is awaited in row 12.
    throw RowsError(file, fmt::format("{}, row {}: the table ends before stage {}, and the game plays {}, {}", file,
                                      rows.stages.size() + 2, rows.stages.size() + 1, kStageCount, Layout()));
}

void CampsAndFightersKeepTheirRoles(const TableRows& rows) {
    // The keys are views into the ids of rows.chars, which must stay unchanged while the map is in
    // use. If an id occurs twice, the flag of its first row counts.
    CampFlags isCamp;
    for (const CharInfo& info : rows.chars) isCamp.emplace(info.CharId, info.IsCamp);
    RequireRoles(MyStrings::StageTableFileName, rows.stages, isCamp);
    RequireRoles(MyStrings::WaveTableFileName, rows.waves, isCamp);
}

}  // namespace velmora
