// What the daily rewards, missions, gifts, achievements and PvP channels must be for the code that plays them.
#include <fstream>

#include "damaged_tables.h"
#include "support/temp_folder.h"
#include "tables/all_tables.h"
#include "tables/pvp_channel_table.h"
#include "tables/table.h"

namespace velmora::test {
namespace {

using namespace testing;

// The daily rewards with one cell changed. `rowStart` is matched against the start of the line, so
// it carries the comma that ends the first cell: "set1_day1" alone would also fit any longer id
// that begins so. A row or column that does not exist fails the test inside WithCell and gives the
// text back unchanged.
std::string Daily(std::string_view rowStart, std::string_view column, std::string_view value) {
    return WithCell(Shipped("res_data_0105"), rowStart, column, value);
}
// The missions with one cell changed. A mission's row begins with its number, and rows are counted
// from the header as row 1, so mission 4 is told as row 5. The comma after the number matters here
// too, since "1" would fit every number that begins with 1.
std::string Mission(std::string_view rowStart, std::string_view column, std::string_view value) {
    return WithCell(Shipped("res_data_0106"), rowStart, column, value);
}
// The achievements with one cell changed. A row begins with its index, which in these cases is the
// group plus the step: 10001 is step 1 of group 10000 in row 2, and 20001 is step 1 of group 20000
// in row 12.
std::string Achievement(std::string_view rowStart, std::string_view column, std::string_view value) {
    return WithCell(Shipped("res_data_0023"), rowStart, column, value);
}
// The PvP channels with one cell changed, the row being found by the channel's name. The result is
// a whole source, so a case that needs a second cell changed passes it on to WithCell, as the
// reward that is a hero does for its type and its value.
std::string Channel(std::string_view rowStart, std::string_view column, std::string_view value) {
    return WithCell(Shipped("res_data_0112"), rowStart, column, value);
}

// A reward that its granter skips is a reward that never comes.
INSTANTIATE_TEST_SUITE_P(
    GrantedRewards, DamagedTables,
    Values(
        Damage{
            "ADayThatBringsSouls", "res_data_0105", Daily("set1_day1,", "RewardType1", "Soul"),
            R"(res_data_0105.txt, row 2, column "RewardType1": "Soul" is not one of the types of reward that a day of the daily rewards brings: CharId, Gold, Cash, NormalCharChest)"},
        Damage{
            "AHeroOfNoCopies", "res_data_0105", Daily("set1_day3,", "RewardCount1", "0"),
            R"(res_data_0105.txt, row 4, column "RewardCount1": "0" is outside the range of a hero's copies, from 1 to 1000)"},
        Damage{
            "AMissionThatBringsAHero", "res_data_0106", Mission("4,", "RewardType2", "CharId"),
            R"(res_data_0106.txt, row 5, column "RewardType2": "CharId" is not one of the types of reward that a mission's claim brings: Gold, Cash)"},
        CellSlip(
            "AGiftThatBringsAHero", "res_data_0108", "gift5,", "RewardType", "CharId",
            R"(res_data_0108.txt, row 6, column "RewardType": "CharId" is not one of the types of reward that a timed gift brings: Gold, Cash)"),
        Damage{
            "AnAchievementThatBringsSouls", "res_data_0023", Achievement("10001,", "RewardType", "Soul"),
            R"(res_data_0023.txt, row 2, column "RewardType": "Soul" is not one of the types of reward that an achievement's claim brings)"},
        Damage{
            "APvPRewardForTakingPartThatIsAHero", "res_data_0112",
            WithCell(Channel("Bronze,", "NormalRewardType", "CharId"), "Bronze,", "NormalRewardValue", "squire"),
            R"(res_data_0112.txt, row 2, column "NormalRewardType": "CharId" is not one of the types of reward with an amount, which the ad bonus of a PvP result pays five times over in gold)"},
        Damage{
            "AnEmptyStarReward", "res_data_0112", Channel("Bronze,", "StarRewardType1", "None"),
            R"(res_data_0112.txt, row 2, column "StarRewardType1": "None" is not one of the types of reward that a PvP win brings)"}),
    ByName);

// A counter that nothing moves, or that another row stops, leaves a goal out of reach for good.
INSTANTIATE_TEST_SUITE_P(
    Counters, DamagedTables,
    Values(
        Damage{
            "AMissionThatNothingCounts", "res_data_0106", Mission("6,", "MissionType", "MasteryLvUp"),
            R"(res_data_0106.txt, row 7, column "MissionType": "MasteryLvUp" is not one of the daily missions that the game counts: AllClear, StageClear, CharLvUp, CharEnhance, ChestOpen, LabBuffUpgrade)"},
        Damage{
            "TwoMissionsOfAType", "res_data_0106", Mission("3,", "MissionType", "StageClear"),
            R"(res_data_0106.txt, row 4, column "MissionType": "StageClear" is also the MissionType of row 3, and the counter of a type stops at the goal of its first row)"},
        Damage{
            "AnAllClearPastTheOtherMissions", "res_data_0106", Mission("1,", "MissionClearValue", "6"),
            R"(res_data_0106.txt, row 2, column "MissionClearValue": "6" is more than the 5 other missions, each of which AllClear counts once a day)"},
        Damage{
            "AMissionOfNoGoal", "res_data_0106", Mission("2,", "MissionClearValue", "0"),
            R"(res_data_0106.txt, row 3, column "MissionClearValue": "0" is outside the range of this column, from 1 to 1000000)"},
        Damage{
            "AnAchievementThatNothingCounts", "res_data_0023", Achievement("20001,", "AchieveType", "AdAccu"),
            R"(res_data_0023.txt, row 12, column "AchieveType": "AdAccu" is not one of the achievement types that the game counts: StageClearAccu, CharAccu, CharLvUpAccu, CharEnhanceAccu, CapsuleAccu)"},
        Damage{
            "AGoalInAnotherTypesLadder", "res_data_0023", Achievement("20001,", "Group", "10000"),
            R"(res_data_0023.txt, row 12, column "Group": "10000" is not the group 20000 in which the game counts a goal of CharAccu)"},
        CellSlip(
            "AnOpponentWithoutMana", "res_data_0111", "Bronze,", "Mp", "0",
            R"(res_data_0111.txt, row 2, column "Mp": "0" is outside the range of this column, from 1 to 100000)")),
    ByName);

// A ladder is walked in file order and a claim moves on to the next step by number, so the two must agree.
INSTANTIATE_TEST_SUITE_P(
    Ladders, DamagedTables,
    Values(
        Damage{"AStepDeleted", "res_data_0023", WithLines("res_data_0023", [](auto& lines) { Erase(lines, "10003,"); }),
               R"(res_data_0023.txt, row 4, column "SubIndex": group 10000 has no step 3 before its step 4)"},
        Damage{"TwoStepsSwapped", "res_data_0023",
               WithLines("res_data_0023", [](auto& lines) { std::swap(lines[2], lines[3]); }),
               R"(res_data_0023.txt, row 3, column "SubIndex": group 10000 has step 3 before step 2, which is row 4)"}),
    ByName);

// The channels are listed and paged by their numbers, and a team climbs them by its power.
INSTANTIATE_TEST_SUITE_P(
    Channels, DamagedTables,
    Values(
        Damage{"AChannelDeleted", "res_data_0112",
               WithLines("res_data_0112", [](auto& lines) { Erase(lines, "Challenge,"); }),
               "res_data_0112.txt, row 7: the table ends before the channel Challenge, which the channel list shows"},
        Damage{
            "TwoChannelsSwapped", "res_data_0112",
            WithLines("res_data_0112",
                      [](auto& lines) {
                          lines[2].replace(0, std::string_view("Silver").size(), "Gold");
                          lines[3].replace(0, std::string_view("Gold").size(), "Silver");
                      }),
            R"(res_data_0112.txt, row 3, column "PvPChannelId": "Gold" stands where the channel Silver must, as the channels are listed and climbed in the order of their numbers, from Bronze to Challenge)"},
        Damage{
            "APowerThatFalls", "res_data_0112", Channel("Gold,", "Power", "1000"),
            R"(res_data_0112.txt, row 4, column "Power": "1000" is not above the Power 1200 of Silver, and the channels' Power must rise, as a team goes to the last channel that its power reaches)"},
        Damage{"AFirstChannelThatTakesNotEveryTeam", "res_data_0112", Channel("Bronze,", "Power", "100"),
               R"(res_data_0112.txt, row 2, column "Power": "100" is not 0, and the first channel must take any team)"},
        Damage{
            "ACapsuleOfNoGrade", "res_data_0112", Channel("Bronze,", "CapsuleType", "None"),
            R"(res_data_0112.txt, row 2, column "CapsuleType": "None" is not one of the grades of capsule that a win shows: Normal, Rare, SRare, URare)"},
        Damage{
            "ACapsulesBoundsSwapped", "res_data_0112", Channel("Bronze,", "MaxPowerHighCapsuleGetGlod", "100"),
            R"(res_data_0112.txt, row 2, column "MaxPowerHighCapsuleGetGlod": "100" is below MinPowerHighCapsuleGetGlod, 200, and a capsule's amount is drawn from the one up to the other)"}),
    ByName);

// A claim pays every reward of the row, so its screen has room to show each.
INSTANTIATE_TEST_SUITE_P(
    ShownRewards, DamagedTables,
    Values(
        Damage{
            "ASecondRewardOnADayOfOne", "res_data_0105", Daily("set1_day2,", "RewardType2", "Gold"),
            R"(res_data_0105.txt, row 3, column "RewardType2": "Gold" is reward 2 of the row, and day 2 of the daily reward board has room for 1)"},
        Damage{
            "ASecondRewardOfAMission", "res_data_0106", Mission("2,", "RewardType3", "Gold"),
            R"(res_data_0106.txt, row 3, column "RewardType3": "Gold" is reward 2 of the row, and a mission's row has room for 1)"}),
    ByName);

using AcceptedTables = PlatformTest;

// What the rules above leave to the author: the ad bonus pays five times gems in gold as well, a capsule's range may be
// one amount, and a mission's reward may stand in any of its slots.
TEST_F(AcceptedTables, KeepWhatPlayReadsWell) {
    // Declared first so that it stays in scope for the whole test, past the load that reads the
    // two files written into it.
    const TempFolder tables;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tables are loaded. The shipped lower bound of Bronze is 200, so an upper bound of
    // 200 makes a range of a single amount, where 100 is refused.
    std::ofstream(tables.Path() + "/res_data_0112.csv")
        << WithCell(Channel("Bronze,", "NormalRewardType", "Cash"), "Bronze,", "MaxPowerHighCapsuleGetGlod", "200");
    // Moves the mission's one reward from slot 1 to slot 3. Slot 1 has to be emptied, since a
    // reward in slot 3 beside it would be the second of the row, and a mission's row has room for
    // one.
    std::string mission = Mission("2,", "RewardType1", "None");
    for (const auto& [column, value] :
         {std::pair("RewardValue1", "0"), {"RewardType3", "LegendCharChest"}, {"RewardValue3", "10"}}) {
        // Each pass edits the result of the one before, so the changes add up. Calling Mission
        // here would start again from the shipped text and keep only the last of them.
        mission = WithCell(mission, "2,", column, value);
    }
    std::ofstream(tables.Path() + "/res_data_0106.csv") << mission;
    // The overlay must be set before the load, and both files must be complete by then, as
    // CreateAllTables reads the tables once from what it finds at that moment.
    SetTableOverlay(tables.Path());
    CreateAllTables();
    // The overlay is not bound to this test's scope, so it is taken back at once, before an
    // assertion can end the test early and leave later loads pointed at this folder.
    SetTableOverlay({});

    // Fatal, unlike the checks after it: they go through the table's instance, which is of use
    // only if the load went well.
    ASSERT_EQ(TableLoadError(), std::nullopt);
    const PvPChannelInfo bronze = PvPChannelTable::instance->GetPvPChannelInfo(PvPChannelId::Bronze);
    // Cash is a type of reward with an amount, so it passes in the column where CharId is refused.
    EXPECT_EQ(bronze.NormalReward.RewardType, RewardType::Cash);
    // Both bounds are 200 here. The check compares them with each other, so it holds the rule that
    // equal bounds load without repeating the number.
    EXPECT_EQ(bronze.MaxPowerHighCapsuleGetGlod, bronze.MinPowerHighCapsuleGetGlod);
}

}  // namespace
}  // namespace velmora::test
