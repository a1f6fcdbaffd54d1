// The slips of a content author that the load and the bake refuse, by what they break.
#include <fmt/format.h>

#include <fstream>
#include <functional>

#include "damaged_tables.h"
#include "engine/base/strings.h"
#include "support/tables_test.h"
#include "tables/all_tables.h"
#include "tables/common_table.h"
#include "tables/table.h"

namespace velmora::test {
namespace {

using namespace testing;

// Each case breaks one link between two tables. Rows are picked by the start of their line, and
// the comma keeps "Easy_1_1_1," from also matching a longer id. The error can appear in a table
// that was not edited: moving the only wave of stage 1 to stage 2 is reported at stage 1, and
// renaming the channel "Bronze" to "bronze" is reported where "Bronze" is still used, which also
// shows that case matters. The enemy after a "None" shows that the check goes on past an empty
// group. Some expected texts give only the part of the message that matters.
INSTANTIATE_TEST_SUITE_P(
    References, DamagedTables,
    Values(
        CellSlip(
            "AnEnemyOfAWave", "res_data_0110", "Easy_1_1_1,", "E1_CharId", "E_nobody",
            R"(res_data_0110.txt, row 2, column "E1_CharId": "E_nobody" is the id of no row of res_data_0020.txt)"),
        Damage{"AnEnemyAfterAnEmptyGroup", "res_data_0012",
               WithCell(WithCell(Shipped("res_data_0012"), "Easy_1_4,", "E1_CharId", "None"), "Easy_1_4,", "E2_CharId",
                        "E_nobody"),
               R"(res_data_0012.txt, row 5, column "E2_CharId": "E_nobody")"},
        CellSlip("ABoss", "res_data_0012", "Easy_1_20,", "Boss_CharId", "E_bossnobody",
                 R"(res_data_0012.txt, row 21, column "Boss_CharId": "E_bossnobody" is the id of no row)"),
        CellSlip("ACamp", "res_data_0110", "Easy_1_1_1,", "Camp_CharId", "E_nocamp",
                 R"(res_data_0110.txt, row 2, column "Camp_CharId": "E_nocamp" is the id of no row)"),
        CellSlip("AStageOfAWave", "res_data_0110", "Easy_1_1_1,", "StageNum", "601",
                 R"(res_data_0110.txt, row 2, column "StageNum": 601 is the number of no stage of res_data_0012.txt)"),
        CellSlip("AStageWithoutWaves", "res_data_0110", "Easy_1_1_1,", "StageNum", "2",
                 R"(res_data_0012.txt, row 2, column "StageNum": no row of res_data_0110.txt is a wave of stage 1)"),
        CellSlip("ASkillsFighter", "res_data_0029", "squire,", "CharId", "nobody",
                 R"(res_data_0029.txt, row 2, column "CharId": "nobody" is the id of no row of res_data_0020.txt)"),
        CellSlip("ATranscendMaterial", "res_data_0020", "Ev_squire,", "TranscendMat1", "squire,nobody",
                 R"(res_data_0020.txt, row 49, column "TranscendMat1": "nobody" is the id of no row)"),
        CellSlip("AResearchsLegend", "res_data_0099", "legend_firefox,", "LegendGet", "nobody",
                 R"(res_data_0099.txt, row 30, column "LegendGet": "nobody" is the id of none of the 47 heroes)"),
        CellSlip("AHeroInTheDailyShop", "res_data_0104", "day1_1,", "RewardValue", "nobody",
                 R"(res_data_0104.txt, row 2, column "RewardValue": "nobody" is the id of none)"),
        CellSlip("AStagesReward", "res_data_0012", "Easy_1_2,", "SpRewardValue", "nobody",
                 R"(res_data_0012.txt, row 3, column "SpRewardValue": "nobody" is the id of none)"),
        CellSlip("TheStartTeam", "res_data_0001", "StartChar,", "Value", "squire,nobody",
                 R"(res_data_0001.txt, row 88, column "Value": StartChar: "nobody" is the id of none)"),
        CellSlip("TheStageThatOpensASpell", "res_data_0001", "HealOpenStage,", "Value", "601",
                 R"(res_data_0001.txt, row 9, column "Value": HealOpenStage: 601 is the number of no stage)"),
        CellSlip(
            "AChannelsOpponent", "res_data_0111", "Bronze,", "ChannelId", "bronze",
            R"(res_data_0112.txt, row 2, column "PvPChannelId": no row of res_data_0111.txt has the ChannelId "Bronze")")),
    ByName);

// FirstRows keeps the header and the given number of rows, and the error points at the row where
// the next one should have been: with 100 stages the last is row 101, so stage 101 is missed at
// row 102. How many rows are enough comes from different places: the heroes and the camp steps
// have a fixed number, the stages must reach the MaxStage of the constants, and the gifts need
// just one. A table without waves is reported against the first stage, as that is the row left
// with nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedTables,
    Values(  // The bake refuses an empty file sooner, for its header.
        Damage{"NoBytesOfHeroes", "res_data_0020", "", "res_data_0020.txt, row 2: the table ends before its 47 heroes",
               Judged::ByTheGame},
        Damage{"NoHeroes", "res_data_0020", FirstRows("res_data_0020", 0),
               "res_data_0020.txt, row 2: the table ends before its 47 heroes"},
        Damage{"NoStages", "res_data_0012", FirstRows("res_data_0012", 0),
               "res_data_0012.txt, row 2: the table ends before stage 1, and MaxStage in res_data_0001.txt is 600"},
        Damage{"TooFewStages", "res_data_0012", FirstRows("res_data_0012", 100),
               "res_data_0012.txt, row 102: the table ends before stage 101, and MaxStage"},
        Damage{"NoWaves", "res_data_0110", FirstRows("res_data_0110", 0),
               R"(res_data_0012.txt, row 2, column "StageNum": no row of res_data_0110.txt is a wave of stage 1)"},
        Damage{"NoConstants", "res_data_0001", FirstRows("res_data_0001", 0),
               "res_data_0001.txt, row 2: the table holds no constants"},
        Damage{"NoAchievements", "res_data_0023", FirstRows("res_data_0023", 0),
               "res_data_0023.txt, row 2: no row has the Group 10000"},
        Damage{"TooFewCampSteps", "res_data_0109", FirstRows("res_data_0109", 0),
               "res_data_0109.txt, row 2: the table ends before its 5 camp steps do"},
        Damage{"NoGifts", "res_data_0108", FirstRows("res_data_0108", 0),
               "res_data_0108.txt, row 2: the table has no gift to give"}),
    ByName);

// A lost column is reported at row 1, the header. The other values are all valid 32-bit numbers,
// so conversion alone would let them through, and it is the range of the column that refuses them.
// In a list the range holds for each element: the first five values of 200 pass, and only the
// sixth is named. The limit of 6 on a grade matches the constants that hold one element for each
// hero grade, where a grade of 7 would read past the end.
INSTANTIATE_TEST_SUITE_P(
    Cells, DamagedTables,
    Values(
        Damage{"AHerosAttackColumn", "res_data_0020", WithoutColumn("res_data_0020", "Atk"),
               R"(res_data_0020.txt, row 1: the column "Atk" is missing)"},
        Damage{"AChestsPriceColumn", "res_data_0103", WithoutColumn("res_data_0103", "Use"),
               R"(res_data_0103.txt, row 1: the column "Use" is missing)"},
        CellSlip(
            "AResearchsTopLevel", "res_data_0099", "battle_heaven_atk,", "MaxUpgrade", "2147483647",
            R"(res_data_0099.txt, row 2, column "MaxUpgrade": "2147483647" is outside the range of this column, from 0 to 1000)"),
        CellSlip("AHerosGrade", "res_data_0020", "squire,", "Grade", "7",
                 R"(res_data_0020.txt, row 2, column "Grade": "7" is outside the range of this column, from 1 to 6)"),
        CellSlip("AGoldRewardsAmount", "res_data_0105", "set1_day1,", "RewardValue1", "2000000",
                 R"(res_data_0105.txt, row 2, column "RewardValue1": "2000000" is outside the range of an amount)"),
        CellSlip(
            "AConstantsTop", "res_data_0001", "TranscendMaxLvGrade3,", "Value", "200,200,200,200,200,2147483647",
            R"(res_data_0001.txt, row 98, column "Value": "2147483647" is outside the range of TranscendMaxLvGrade3, from 1 to 10000)")),
    ByName);

// The first line is the header, so lines[1] is row 2. The shipped constants end at row 514: with
// one erased, the missing name is reported at the row after the new end, which is 514 again, while
// an appended line becomes row 515. An unreadable cell must not spoil the message, so the 10 MB
// cell, 10 << 20 characters, is shown by its first 30 and its length, and control characters are
// written as escapes. The text with the NUL is given its length of 5, as it would otherwise stop
// after "30".
INSTANTIATE_TEST_SUITE_P(
    Slips, DamagedTables,
    Values(
        Damage{"AMissingConstant", "res_data_0001",
               WithLines("res_data_0001", [](auto& lines) { Erase(lines, "MaxStage,"); }),
               R"(res_data_0001.txt, row 514: there is no row for the constant "MaxStage")"},
        Damage{"AConstantSetTwice", "res_data_0001",
               WithLines("res_data_0001", [](auto& lines) { lines.push_back("MaxStage,5"); }),
               R"(res_data_0001.txt, row 515, column "Name": "MaxStage" is also the Name of row 2)"},
        CellSlip(
            "AListShorterThanItsReaders", "res_data_0001", "CharMaxLvGrade,", "Value", "60,60,60,60,60",
            R"(res_data_0001.txt, row 94, column "Value": "60,60,60,60,60" holds 5 elements, and CharMaxLvGrade needs 6, one for each hero grade)"),
        Damage{"ARepeatedStage", "res_data_0012", WithLines("res_data_0012", [](auto& lines) { lines[2] = lines[1]; }),
               R"(res_data_0012.txt, row 3, column "StageId": "Easy_1_1" is also the StageId of row 2)"},
        CellSlip("ARepeatedWaveId", "res_data_0110", "Easy_1_2_1,", "WaveId", "Easy_1_1_1",
                 R"(res_data_0110.txt, row 3, column "WaveId": "Easy_1_1_1" is also the WaveId of row 2)"),
        CellSlip("AHugeCell", "res_data_0108", "gift1,", "RewardValue", std::string(10 << 20, 'x'),
                 R"(res_data_0108.txt, row 2, column "RewardValue": ")" + std::string(30, 'x') +
                     R"(…" (10485760 characters) is not a 32-bit whole number)"),
        CellSlip("ANulInACell", "res_data_0108", "gift1,", "RewardValue", std::string("30\0x\x1B", 5),
                 R"(res_data_0108.txt, row 2, column "RewardValue": "30\x00x\x1B" is not a 32-bit whole number)"),
        Damage{"AnEmptyRowInside", "res_data_0108",
               WithLines("res_data_0108", [](auto& lines) { lines.insert(lines.begin() + 2, ",,"); }),
               "res_data_0108.txt, row 3: the row is empty"},
        // A spreadsheet writes a cell that holds a line break as one quotation across two lines, which the game reads
        // apart.
        CellSlip(
            "ALineBreakInAQuotedCell", "res_data_0020", "bruin,", "Atk", "\"12\n34\"",
            R"(res_data_0020.txt, row 4, column "Atk": the quotation mark before "12" is not closed on its line; a cell cannot hold a line break)")),
    ByName);

// The daily reward board lays a set's rows out as its days, and the stages are read by their place.
INSTANTIATE_TEST_SUITE_P(
    SetsAndStages, DamagedTables,
    Values(
        Damage{"ARepeatedDay", "res_data_0105",
               WithLines("res_data_0105",
                         [](auto& lines) {
                             // Index 3 is row 4, right after the day 2 that the set already has.
                             // The new line has an id of its own, "set1_day2b", so the check for
                             // repeated ids lets it pass and only the check of the days can refuse
                             // it.
                             lines.insert(lines.begin() + 3, "set1_day2b,1,2,Cash,500,1,None,0,0,None,0,0");
                         }),
               R"(res_data_0105.txt, row 4, column "Day": set 1 already has day 2, in row 3)"},
        Damage{"AMissingDay", "res_data_0105",
               WithLines("res_data_0105", [](auto& lines) { Erase(lines, "set1_day3,"); }),
               R"(res_data_0105.txt, row 4, column "Day": set 1 has no day 3 before its day 4)"},
        Damage{"AMissingLastDay", "res_data_0105",
               WithLines("res_data_0105", [](auto& lines) { Erase(lines, "set2_day7,"); }),
               R"(res_data_0105.txt, row 14, column "Day": set 2 ends at day 6, with no day 7)"},
        Damage{"ADayOutOfOrder", "res_data_0105",
               WithLines("res_data_0105", [](auto& lines) { std::swap(lines[3], lines[4]); }),
               R"(res_data_0105.txt, row 4, column "Day": set 1 has day 4 before day 3, which is row 5)"},
        Damage{"AMissingSet", "res_data_0105", WithLines("res_data_0105", [](auto& lines) { Erase(lines, "set2_"); }),
               R"(res_data_0105.txt, row 9, column "RewardSet": there is no set 2, though there is a set 3)"},
        Damage{"NoDailyRewards", "res_data_0105", FirstRows("res_data_0105", 0),
               "res_data_0105.txt, row 2: the table has no set 1, whose day 1 a new player starts with"},
        Damage{
            "AStageDeletedInside", "res_data_0012",
            WithLines("res_data_0012", [](auto& lines) { Erase(lines, "Easy_3_5,"); }),
            R"(res_data_0012.txt, row 46, column "StageNum": no row is stage 45, and MaxStage in res_data_0001.txt is 600)"}),
    ByName);

// Each check judges the value as play stores and reads it, by the kind of its reader.
INSTANTIATE_TEST_SUITE_P(
    Constants, DamagedTables,
    Values(
        Damage{
            "AStartTeamInQuotationMarks", "res_data_0001",
            WithConstant("StartChar", R"("""squire"",""ranger"",""bruin"",""witch""")"),
            R"(res_data_0001.txt, row 88, column "Value": StartChar: ""squire"" is the id of none of the 47 heroes of res_data_0020.txt, as the id keeps its quotation marks)"},
        Damage{"UnreadHeroesInQuotationMarks", "res_data_0001",
               WithConstant("InitCharId", R"("""squire"",""ranger""")"),
               R"(res_data_0001.txt, row 220, column "Value": InitCharId: ""squire"" is the id of none)"},
        Damage{
            "AStartTeamPastItsSlots", "res_data_0001", WithConstant("StartChar", R"("a,b,c,d,e,f,g,h,i")"),
            R"(res_data_0001.txt, row 88, column "Value": "a,b,c,d,e,f,g,h,i" holds 9 elements, and StartChar takes at most 8, one for each team slot)"},
        Damage{
            "AStageWithASign", "res_data_0001", WithConstant("StageDifficultyOpen", R"("180,+601")"),
            R"(res_data_0001.txt, row 5, column "Value": StageDifficultyOpen: 601 is the number of no stage of res_data_0012.txt, which has 600)"},
        Damage{"AGroupOfNoMember", "res_data_0001", WithConstant("PvPSeasonStartGroupBronze", R"("1,99")"),
               R"(res_data_0001.txt, row 297, column "Value": "99" is the number of no PvPGroup)"},
        Damage{
            "AListOfOne", "res_data_0001", WithConstant("AdCashBonusCount", "5"),
            R"(res_data_0001.txt, row 142, column "Value": "5" holds 1 element, and AdCashBonusCount needs 4, one for each bonus of the ad-gem popup)"}),
    ByName);

// A draw whose table lacks a bucket never gives what the bucket stands for, and percents past 100 leave the last
// buckets out of reach of the roll.
INSTANTIATE_TEST_SUITE_P(
    Percents, DamagedTables,
    Values(
        Damage{
            "CapsuleKindsCut", "res_data_0001", WithConstant("CapsuleRewardOpenRate", R"("40,15")"),
            R"(res_data_0001.txt, row 156, column "Value": "40,15" holds 2 elements, and CapsuleRewardOpenRate needs 3, one for each kind of capsule reward: gold, gems and a hero)"},
        Damage{
            "EnemyDropsCut", "res_data_0001", WithConstant("EnemyRewardCapsuleDropRate", R"("86,10,3,1")"),
            R"(res_data_0001.txt, row 154, column "Value": "86,10,3,1" holds 4 elements, and EnemyRewardCapsuleDropRate needs 5, one for no capsule and one for each capsule grade)"},
        Damage{
            "BossDropsPast100", "res_data_0001", WithConstant("BossRewardChestDropRate", R"("0,0,60,32,9")"),
            R"(res_data_0001.txt, row 155, column "Value": "0,0,60,32,9" sums to 101, and the percents of BossRewardChestDropRate may sum to at most 100, or its last buckets are never hit)"},
        Damage{
            "HeroGradesCut", "res_data_0001", WithConstant("URareCapsuleGetCharGrade", R"("0,0,0,30,70")"),
            R"(res_data_0001.txt, row 160, column "Value": "0,0,0,30,70" holds 5 elements, and URareCapsuleGetCharGrade needs 6, one for each hero grade)"},
        // A capsule that gives a hero always gives one, so its grades leave no rest.
        Damage{
            "HeroGradesShortOf100", "res_data_0001", WithConstant("NormalCapsuleGetCharGrade", R"("50,35,10,0,0,0")"),
            R"(res_data_0001.txt, row 157, column "Value": "50,35,10,0,0,0" sums to 95, and the percents of NormalCapsuleGetCharGrade must sum to 100, as a capsule that gives a hero gives one of a grade)"},
        Damage{"AdGemsPast100", "res_data_0001", WithConstant("AdCashGetRate", R"("70,20,8,3")"),
               R"(res_data_0001.txt, row 139, column "Value": "70,20,8,3" sums to 101)"},
        CellSlip(
            "ChannelCapsuleKindsCut", "res_data_0112", "Bronze,", "CapsuleRewardOpenRate", "55,30",
            R"(res_data_0112.txt, row 2, column "CapsuleRewardOpenRate": "55,30" holds 2 elements, and CapsuleRewardOpenRate needs 3, one for each kind of capsule reward: gold, gems and a chest)"),
        CellSlip(
            "ChannelChestsCut", "res_data_0112", "Silver,", "PowerHighCapsuleGetChest", "80,18,2",
            R"(res_data_0112.txt, row 3, column "PowerHighCapsuleGetChest": "80,18,2" holds 3 elements, and PowerHighCapsuleGetChest needs 4, one for each character chest)"),
        CellSlip("ChannelChestsPast100", "res_data_0112", "Challenge,", "PowerLowCapsuleGetChest", "30,45,19,7",
                 R"(res_data_0112.txt, row 7, column "PowerLowCapsuleGetChest": "30,45,19,7" sums to 101)")),
    ByName);

// One edit of the constants that must load, together with a check of what it loads as. A test that
// only looked for the absence of an error would miss a value that was accepted but changed.
struct Accepted {
    const char* name;
    // This is the text of the whole constants table with one value replaced, not just the changed
    // line, since a table that lacks a constant is refused.
    std::string source;
    // It runs only after the load has succeeded, so it can read the constants without looking for
    // an error first.
    std::function<void(const CommonConstants&)> expect;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case by its
// name. Without it a failure would show the bytes of the struct.
void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << accepted.name;
}

// The fixture comes from PlatformTest, so only the parameter interface is added here.
// TestWithParam would bring in a second test base class.
class AcceptedConstants : public PlatformTest, public WithParamInterface<Accepted> {};

// What play reads well passes, judged as play reads it.
TEST_P(AcceptedConstants, LoadAsPlayReadsThem) {
    // The folder is declared first so that it outlives the load that reads from it.
    const TempFolder tables;
    // The stream is a temporary and closes at the end of the statement, so the table is fully
    // written before the load opens it. No other table is put in the folder, and the load must
    // still succeed without them there.
    std::ofstream(tables.Path() + "/res_data_0001.csv") << GetParam().source;
    // The overlay has to be set before the tables are created, since that call is where the edited
    // file is read.
    SetTableOverlay(tables.Path());
    CreateAllTables();
    // The overlay is taken away before the first check. The assertion below can leave the test
    // early, and the setting would then still point later tests at a folder that is gone.
    SetTableOverlay({});

    // This stops the test where an EXPECT would go on, because the constants are not worth judging
    // after a failed load.
    ASSERT_EQ(TableLoadError(), std::nullopt);
    GetParam().expect(*CommonTable::instance);
}

// The blank slot is dropped, so three slots give two heroes, and "Blank" is not looked up as the
// id of one. Floats near 100000 lie about 0.008 apart, so 100000.001 becomes exactly 100000 and is
// judged after that rounding, not as the decimal that was written. The drops sum to 50 + 10 + 3 +
// 1 + 0 = 64, which is allowed here, whereas the grades of a hero capsule must come to 100. As the
// first bucket also stands for no capsule, the chance of none is 50 + 36 = 86 percent.
INSTANTIATE_TEST_SUITE_P(
    Constants, AcceptedConstants,
    Values(Accepted{"AnEmptySlotInTheStartTeam", WithConstant("StartChar", R"("squire,Blank,ranger")"),
                    [](const CommonConstants& c) { EXPECT_THAT(StartingHeroIds(c), ElementsAre("squire", "ranger")); }},
           // As a decimal of 32 bits holds it.
           Accepted{"ANumberThatRoundsIntoItsRange", WithConstant("CharCriDamage", "100000.001"),
                    [](const CommonConstants& c) { EXPECT_EQ(c.CharCriDamage, 100'000.0f); }},
           // The rest is the chance of no capsule.
           Accepted{"DropsUnder100", WithConstant("EnemyRewardCapsuleDropRate", R"("50,10,3,1,0")"),
                    [](const CommonConstants& c) {
                        // The percents stay as they were written. Scaling them up to 100 would
                        // turn the unused rest into extra drops.
                        EXPECT_THAT(c.EnemyRewardCapsuleDropRate, ElementsAre(50, 10, 3, 1, 0));
                    }}),
    ByName);

using EditedTables = PlatformTest;

// As editors leave them.
TEST_F(EditedTables, BlankLinesAtTheEndEndTheTable) {
    // Both edited tables go into one folder and load together, so a single pass over all the
    // tables covers them.
    const TempFolder tables;
    // The three line breaks leave rows with no cells after the last row of the table. They have to
    // be cut off before the rows are converted, as an empty cell is not a valid number.
    std::ofstream(tables.Path() + "/res_data_0020.csv") << Shipped("res_data_0020") << "\n\n\n";
    // Here the rest has Windows line ends and a row of nothing but commas, which is how a cleared
    // row of three columns is saved. The same ",," between two gifts is refused as an empty row,
    // so what counts is that no filled row follows it.
    std::ofstream(tables.Path() + "/res_data_0108.csv") << Shipped("res_data_0108") << "\r\n\r\n,,\r\n";
    SetTableOverlay(tables.Path());
    CreateAllTables();
    // Clearing the overlay right after the load keeps it from reaching the tests that run later,
    // whatever the check below finds.
    SetTableOverlay({});

    // No error at all is expected, from these two tables or from any that refer to them, such as
    // the waves that name their enemies by the ids of the first one.
    EXPECT_EQ(TableLoadError(), std::nullopt);
}

}  // namespace
}  // namespace velmora::test
