// What the constants must agree on with the stages: the stage that play stops at, and the stages that open a
// difficulty or a spell, as the readers compare a player's best stage with them.
#pragma once

#include <string_view>

#include "tables/rows/common_constants.h"
#include "tables/rows/stage_info.h"

namespace velmora {

struct TableRows;

/// A stage of the constants that opens something once the best stage of a difficulty has reached it, or passed it.
struct StageOpening {
    std::string_view key;
    int (*stage)(const CommonConstants&);
    DifficultyType difficulty;  ///< Whose best stage opens it.
    bool isPassed;              ///< It opens only once the best stage is past the stage, not on it.
    std::string_view opens;
};

/// The place of a difficulty in a list of the constants that holds one element for each, from Easy.
constexpr std::size_t PlaceOf(DifficultyType difficulty) {
    return static_cast<std::size_t>(difficulty) - static_cast<std::size_t>(kStageDifficulties[0]);
}

/// StageDifficultyOpen holds the stage that opens each difficulty after Easy.
inline constexpr StageOpening kHardOpening{
    "StageDifficultyOpen",
    [](const CommonConstants& c) { return c.StageDifficultyOpen.at(PlaceOf(DifficultyType::Hard) - 1); },
    DifficultyType::Easy, true, "Hard"};
inline constexpr StageOpening kHellOpening{
    "StageDifficultyOpen",
    [](const CommonConstants& c) { return c.StageDifficultyOpen.at(PlaceOf(DifficultyType::Hell) - 1); },
    DifficultyType::Hard, true, "Hell"};
// A new player has the meteor, and the laboratory offers its research from its stage on.
inline constexpr StageOpening kMeteorOpening{"MeteoOpenStage",
                                             [](const CommonConstants& c) { return c.MeteoOpenStage; },
                                             DifficultyType::Easy, false, "the meteor's research"};
inline constexpr StageOpening kInvincibleOpening{"InvincibleOpenStage",
                                                 [](const CommonConstants& c) { return c.InvincibleOpenStage; },
                                                 DifficultyType::Easy, true, "the invincible spell"};
inline constexpr StageOpening kFearOpening{"FearOpenStage", [](const CommonConstants& c) { return c.FearOpenStage; },
                                           DifficultyType::Easy, true, "the fear spell"};
inline constexpr StageOpening kHealOpening{"HealOpenStage", [](const CommonConstants& c) { return c.HealOpenStage; },
                                           DifficultyType::Easy, true, "the heal spell"};

/// Whether a best stage of the opening's difficulty opens it.
bool HasOpened(const StageOpening& opening, const CommonConstants& constants, int bestStage);

/// MaxStage is the number of the last stage: a clear goes no further, and the stage select offers every stage.
void MaxStageIsTheLastStage(const TableRows& rows);
/// Each stage that opens something is one of its difficulty that the best stage can reach, or pass where it must.
void StagesThatOpenAreOfTheirDifficulty(const TableRows& rows);

}  // namespace velmora
