/*
 * Holds the constants' stage numbers against the stage rows, once both are in TableRows. A check
 * returns quietly when its rule holds and otherwise ends in FailConstant, which points at the line
 * of the key at fault. HasOpened is the comparison with a player's best stage, and
 * StagesThatOpenAreOfTheirDifficulty refuses a stage with which that comparison could not come
 * true.
 */
#include "tables/rows/constants_rules.h"

#include <fmt/format.h>

#include <utility>

#include "core/my_strings.h"
#include "tables/rows/table_rows.h"

namespace velmora {
namespace {

// The check below walks this list alone, so an opening left out of it goes unchecked.
constexpr StageOpening kStageOpenings[] = {kHardOpening,       kHellOpening, kMeteorOpening,
                                           kInvincibleOpening, kFearOpening, kHealOpening};

// The key must be one that lineOfKey holds, as `at` throws for another.
[[noreturn]] void FailConstant(const CommonConstants& constants, std::string_view key, std::string_view problem) {
    FailRowOf(MyStrings::CommonTableFileName, constants.lineOfKey.at(key) - 1, "Value",
              fmt::format("{}: {}", key, problem));
}

/// Whether a clear of the stage, the row at `index`, leads on to another stage of its difficulty.
bool HasStageAfterIt(std::span<const StageInfo> stages, std::size_t index) {
    // Relies on a difficulty's stages standing together: in Easy, Easy, Hard the first row has a
    // stage after it and the second has none.
    return index + 1 < stages.size() && stages[index + 1].DifficultyType == stages[index].DifficultyType;
}

}  // namespace

// With stage 10, an opening that must be passed needs a best stage of 11, while one to be reached
// opens at 10.
bool HasOpened(const StageOpening& opening, const CommonConstants& constants, int bestStage) {
    const int stage = opening.stage(constants);
    return opening.isPassed ? bestStage > stage : bestStage >= stage;
}

void MaxStageIsTheLastStage(const TableRows& rows) {
    const CommonConstants& constants = *rows.constants;
    // Compares across signs by value, so a negative MaxStage is unequal instead of turning into a
    // huge unsigned number.
    if (std::cmp_equal(constants.MaxStage, rows.stages.size())) return;
    FailConstant(constants, "MaxStage",
                 fmt::format("{} is not the number of the last stage of {}, which has {}; a clear goes no further than "
                             "MaxStage, and the stage select offers every stage",
                             constants.MaxStage, MyStrings::StageTableFileName, rows.stages.size()));
}

void StagesThatOpenAreOfTheirDifficulty(const TableRows& rows) {
    const CommonConstants& constants = *rows.constants;
    for (const StageOpening& opening : kStageOpenings) {
        const int stage = opening.stage(constants);
        // A number of no stage is told where the ids that the tables name are looked up.
        if (stage < 1 || std::cmp_greater(stage, rows.stages.size())) continue;
        // Stages count from 1 and rows from 0; the range check above keeps this from wrapping
        // below 0.
        const std::size_t index = static_cast<std::size_t>(stage) - 1;
        const DifficultyType difficulty = rows.stages[index].DifficultyType;
        const std::string opens = fmt::format("{} opens once the best stage of {} has {} it", opening.opens,
                                              EnumName(opening.difficulty), opening.isPassed ? "passed" : "reached");
        if (difficulty != opening.difficulty) {
            FailConstant(constants, opening.key,
                         fmt::format("{} is a stage of {}, and {}", stage, EnumName(difficulty), opens));
        }
        // A best stage that stops at the last stage never exceeds it, so this matters just to
        // openings that must be passed.
        if (opening.isPassed && !HasStageAfterIt(rows.stages, index)) {
            FailConstant(constants, opening.key,
                         fmt::format("{} is the last stage of {}, which no best stage passes, and {}", stage,
                                     EnumName(difficulty), opens));
        }
    }
}

}  // namespace velmora
