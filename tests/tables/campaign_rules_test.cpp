// The slips in the stages, waves and star rewards that play would trip on, refused by the rule that they break.
#include <algorithm>

#include "damaged_tables.h"
#include "tables/rows/campaign_rules.h"
#include "tables/rows/table_rows.h"

namespace velmora::test {
namespace {

using namespace testing;

/// Swaps the rows that begin with `first` and `second`.
std::string WithRowsSwapped(std::string_view stem, std::string_view first, std::string_view second) {
    return WithLines(stem, [&](std::vector<std::string>& lines) {
        const auto find = [&](std::string_view start) {
            return std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); });
        };
        std::iter_swap(find(first), find(second));
    });
}

// A stage is read from its place in the table, and a player moves on from one number to the next.
INSTANTIATE_TEST_SUITE_P(
    StagePlaces, DamagedTables,
    Values(
        Damage{
            "TwoStagesSwapped", "res_data_0012", WithRowsSwapped("res_data_0012", "Easy_5_1,", "Easy_5_2,"),
            R"(res_data_0012.txt, row 82, column "StageNum": the game reads stage 81 from this row, which says it is stage 82, and stage 81 is row 83)"},
        Damage{
            "StagesSortedById", "res_data_0012",
            WithLines("res_data_0012", [](auto& lines) { std::sort(lines.begin() + 1, lines.end()); }),
            R"(res_data_0012.txt, row 2, column "StageNum": the game reads stage 1 from this row, which says it is stage 181)"},
        CellSlip(
            "AStageOfAnotherDifficulty", "res_data_0012", "Hard_1_1,", "DifficultyType", "Easy",
            R"(res_data_0012.txt, row 202, column "DifficultyType": stage 201 is stage 1 of chapter 1 of Hard, as the game numbers 10 chapters of 20 stages in each of Easy, Hard and Hell, and this row says "Easy")"),
        CellSlip("AStageInAnotherChapter", "res_data_0012", "Easy_2_1,", "Chapter", "1",
                 R"(res_data_0012.txt, row 22, column "Chapter": stage 21 is stage 1 of chapter 2 of Easy)")),
    ByName);

/// The first `count` stages, each in its place.
std::vector<StageInfo> StagesInPlace(int count) {
    std::vector<StageInfo> stages(count);
    for (int number = 1; number <= count; ++number) {
        StageInfo& stage = stages[number - 1];
        stage.StageNum = number;
        if (number > kStageCount) continue;
        const StagePlace place = PlaceOfStage(number);
        stage.DifficultyType = place.difficulty;
        stage.Chapter = place.chapter;
        stage.ChapterStageNum = place.place;
    }
    return stages;
}

// The check of MaxStage tells a short table first, unless MaxStage was cut to match, and a wave is missing for a stage
// past the last: the rule is judged here alone.
TEST(StagePlaces, TheTableHoldsEveryStageOfEveryDifficultyAndNoMore) {
    const std::pair<int, std::string> slips[] = {
        {400,
         "res_data_0012.txt, row 402: the table ends before stage 401, and "
         "the game plays 600, 10 chapters of 20 "
         "stages in each of Easy, Hard and Hell"},
        {601, R"(res_data_0012.txt, row 602, column "StageNum": the table holds 600 stages)"},
    };
    for (const auto& [count, told] : slips) {
        const std::vector<StageInfo> stages = StagesInPlace(count);
        EXPECT_THAT([&] { StagesStandAtTheirPlaces({.stages = stages}); }, ThrowsMessage<RowsError>(StartsWith(told)))
            << count;
    }
    const std::vector<StageInfo> stages = StagesInPlace(kStageCount);
    EXPECT_NO_THROW(StagesStandAtTheirPlaces({.stages = stages}));
}

// Only a camp's fall ends a wave, and the screens show each kind by its own picture.
INSTANTIATE_TEST_SUITE_P(
    Fighters, DamagedTables,
    Values(
        CellSlip(
            "AWaveWithoutACamp", "res_data_0110", "Easy_1_1_1,", "Camp_CharId", "None",
            R"(res_data_0110.txt, row 2, column "Camp_CharId": "None" is no camp of res_data_0020.txt, and a wave ends when its camp falls)"),
        CellSlip(
            "AnEnemyThatIsACamp", "res_data_0110", "Easy_1_1_1,", "E1_CharId", "E_woodcamp",
            R"(res_data_0110.txt, row 2, column "E1_CharId": "E_woodcamp" is a camp of res_data_0020.txt, and a wave ends when a camp falls, so an enemy or a boss cannot be one)"),
        CellSlip("AStagesBossThatIsACamp", "res_data_0012", "Easy_1_10,", "Boss_CharId", "E_stonecamp",
                 R"(res_data_0012.txt, row 11, column "Boss_CharId": "E_stonecamp" is a camp of res_data_0020.txt)")),
    ByName);

// The stage select shows three star rewards for each chapter, and what a reward brings comes from the one granter.
INSTANTIATE_TEST_SUITE_P(
    Rewards, DamagedTables,
    Values(
        Damage{
            "AChaptersThirdStarRewardDeleted", "res_data_0107",
            WithLines("res_data_0107", [](auto& lines) { Erase(lines, "Easy_5_stars60,"); }),
            R"(res_data_0107.txt, row 15, column "Chapter": chapter 5 of Easy has 2 star rewards, and the stage select shows 3, one in each slot of its board)"},
        Damage{"AChapterWithoutStarRewards", "res_data_0107",
               WithLines("res_data_0107", [](auto& lines) { Erase(lines, "Hell_10_"); }),
               "res_data_0107.txt, row 89: chapter 10 of Hell has no star reward, and the stage select shows 3"},
        Damage{
            "AFourthStarReward", "res_data_0107",
            WithLines("res_data_0107",
                      [](auto& lines) { lines.insert(lines.begin() + 16, "Easy_5_stars50,Easy,5,5,50,Gold,900,1"); }),
            R"(res_data_0107.txt, row 17, column "Chapter": chapter 5 of Easy already has 3 star rewards, up to row 16, and the stage select shows 3, one in each slot of its board: one more is never shown)"},
        CellSlip(
            "AStarRewardOfNoDifficulty", "res_data_0107", "Easy_1_stars20,", "DifficultyType", "None",
            R"(res_data_0107.txt, row 2, column "DifficultyType": "None" is not one of the difficulties of the stage select: Easy, Hard, Hell)"),
        CellSlip(
            "AStarRewardThatNothingGrants", "res_data_0107", "Easy_1_stars60,", "RewardType", "EpicMasteryChest",
            R"(res_data_0107.txt, row 4, column "RewardType": "EpicMasteryChest" is not one of the types of reward that a star reward brings: CharId, Gold, Cash, NormalCharChest, RareCharChest, EpicCharChest, LegendCharChest)"),
        CellSlip(
            "AFirstClearThatNothingGrants", "res_data_0012", "Easy_1_1,", "SpRewardType", "EpicMasteryChest",
            R"(res_data_0012.txt, row 2, column "SpRewardType": "EpicMasteryChest" is not one of the types of reward that a first clear brings: CharId, Gold)"),
        CellSlip(
            "AFirstClearHeroOfNoCopies", "res_data_0012", "Easy_1_2,", "SpRewardCount", "0",
            R"(res_data_0012.txt, row 3, column "SpRewardCount": "0" is outside the range of a hero's copies, from 1 to 1000)")),
    ByName);

// Numbers of the stage table that play reads in a way of its own.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DamagedTables,
    Values(
        CellSlip(
            "AStageThatScalesTheShopsToNothing", "res_data_0012", "Easy_1_1,", "EnemyRewardGold", "0.5",
            R"(res_data_0012.txt, row 2, column "EnemyRewardGold": "0.5" is outside the range of this column, from 1 to 100000)"),
        CellSlip(
            "ATipOfAnotherNumber", "res_data_0012", "Easy_1_1,", "StageTip", "2",
            R"(res_data_0012.txt, row 2, column "StageTip": "2" is outside the range of this column, from 0 to 1)")),
    ByName);

}  // namespace
}  // namespace velmora::test
