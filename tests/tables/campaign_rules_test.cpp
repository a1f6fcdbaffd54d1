// The slips in the stages, waves and star rewards that play would trip on, refused by the rule that they break.
#include <algorithm>

#include "damaged_tables.h"
#include "tables/rows/campaign_rules.h"
#include "tables/rows/table_rows.h"

namespace velmora {
namespace {

using namespace testing;
using test::ByName;
using test::Damage;
using test::DamagedTables;
using test::Erase;
using test::Shipped;
using test::WithCell;
using test::WithLines;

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
        Damage{
            "AStageOfAnotherDifficulty", "res_data_0012",
            WithCell(Shipped("res_data_0012"), "Hard_1_1,", "DifficultyType", "Easy"),
            R"(res_data_0012.txt, row 202, column "DifficultyType": stage 201 is stage 1 of chapter 1 of Hard, as the game numbers 10 chapters of 20 stages in each of Easy, Hard and Hell, and this row says "Easy")"},
        Damage{"AStageInAnotherChapter", "res_data_0012",
               WithCell(Shipped("res_data_0012"), "Easy_2_1,", "Chapter", "1"),
               R"(res_data_0012.txt, row 22, column "Chapter": stage 21 is stage 1 of chapter 2 of Easy)"}),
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
        Damage{
            "AWaveWithoutACamp", "res_data_0110",
            WithCell(Shipped("res_data_0110"), "Easy_1_1_1,", "Camp_CharId", "None"),
            R"(res_data_0110.txt, row 2, column "Camp_CharId": "None" is no camp of res_data_0020.txt, and a wave ends when its camp falls)"},
        Damage{
            "AnEnemyThatIsACamp", "res_data_0110",
            WithCell(Shipped("res_data_0110"), "Easy_1_1_1,", "E1_CharId", "E_woodcamp"),
            R"(res_data_0110.txt, row 2, column "E1_CharId": "E_woodcamp" is a camp of res_data_0020.txt, and a wave ends when a camp falls, so an enemy or a boss cannot be one)"},
        Damage{"AStagesBossThatIsACamp", "res_data_0012",
               WithCell(Shipped("res_data_0012"), "Easy_1_10,", "Boss_CharId", "E_stonecamp"),
               R"(res_data_0012.txt, row 11, column "Boss_CharId": "E_stonecamp" is a camp of res_data_0020.txt)"}),
    ByName);

}  // namespace
}  // namespace velmora
