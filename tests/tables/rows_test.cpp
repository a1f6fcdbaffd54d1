// How each table turns its cells into records.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <span>

#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "support/tables_test.h"
#include "tables/file/csv_reader.h"
#include "tables/file/table_sheet.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/buff_reward_info.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/daily_info.h"
#include "tables/rows/skill_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {
namespace {

using namespace testing;

/// A sheet of the shipped table's first row, with some cells changed.
TableSheet FirstRowWith(const char* fileName, const std::map<std::string, std::string>& changes) {
    // Only the header and the first data row of the shipped file are used, so each reader below
    // returns its changed record as element [0], and cells that a test does not name keep their
    // shipped values.
    const auto lines = Split(test::ShippedTableText(fileName), '\n');
    auto grid = CSVReader::SplitCsvGrid(lines[0] + "\n" + lines[1]);
    // A column that the header lacks makes find return the end, so the index equals the number of
    // header cells. With a row as wide as its header, at() then throws, and a misspelt column
    // stops the test instead of leaving the row unchanged.
    for (const auto& [column, cell] : changes) grid[1].at(std::ranges::find(grid[0], column) - grid[0].begin()) = cell;
    // The split took the quotes off, so a cell that holds a comma needs them again. Without them
    // "a, b,,c" would be joined as four cells and would push each later cell under the wrong
    // header.
    for (std::string& cell : grid[1]) cell = Contains(cell, ",") ? '"' + cell + '"' : cell;
    return TableSheet(fileName, lines[0] + "\n" + Join(grid[1], ","));
}

// Each check ties a name to a number, so it fails when an enumerator is renamed and also when one
// put in or taken out before it shifts the count. Saves hold the number, so a shifted one would be
// read back as another enumerator.
TEST(Rows, EnumerationsKeepTheNumbersThatSavesHold) {
    EXPECT_EQ(ParseEnum<BuffType>("MagShield"), BuffType{47});
    EXPECT_EQ(ParseEnum<BuffType>("Detect"), BuffType{49});
    EXPECT_EQ(ParseEnum<BuffType>("PuzzleMpSpUp"), BuffType{174});
    EXPECT_EQ(ParseEnum<TargetType>("Sprinter"), TargetType{27});
    EXPECT_EQ(ParseEnum<SkillType>("LowestPriority"), SkillType{99});
    EXPECT_EQ(ParseEnum<RewardType>("CharGradeFixTicket1"), RewardType{51});
}

// A transcendence keeps its own place, so that one without materials gives nothing and the next still gives its own.
TEST(Rows, CharacterSlotsLeaveNoGapsAndEmptyOnesAreNotRead) {
    // The "junk" cells are traps: each would fail as a number if it were read. One belongs to an
    // ability slot whose type is None, the other to a transcendence whose material is None.
    const CharInfo info = ReadCharRows(FirstRowWith(MyStrings::CharTableFileName, {
                                                                                      {"AbilityBuffType1", "None"},
                                                                                      {"AbilityBuffValue1", "junk"},
                                                                                      {"AbilityBuffType2", "Evade"},
                                                                                      {"AbilityBuffTarget2", "Me"},
                                                                                      {"AbilityBuffValue2", "2.5"},
                                                                                      {"LvSkillBuffType4", "Blood"},
                                                                                      {"TranscendMat1", "None"},
                                                                                      {"TranscendBuffValue1_1", "junk"},
                                                                                      {"TranscendMat2", "a, b,,c"},
                                                                                      {"TranscendBuffType2_1", "None"},
                                                                                      {"TranscendBuffType2_2", "Hp"},
                                                                                      {"TranscendMat3", "d"},
                                                                                      {"TranscendBuffType3_1", "None"},
                                                                                      {"TranscendBuffType3_2", "None"},
                                                                                  }))[0];

    // Slot 1 is None, so slot 2 takes index 0. An index in this list is therefore not a slot
    // number.
    EXPECT_THAT(info.AbilityBuffInfoList.at(0), FieldsAre(BuffType::Evade, TargetType::Me, 2.5));
    // Slots 1 to 3 come from the shipped row and may be filled or not, so the place of slot 4 is
    // not fixed, and back() finds it in either case.
    EXPECT_EQ(info.CharLvSkillBuffInfoList.back().BuffType, BuffType::Blood);
    EXPECT_THAT(info.TranscendMat1List, IsEmpty());
    // A material list is cut at each comma and nothing else is done to it: the space before b
    // stays, and the two commas in a row give an empty entry, so "a, b,,c" makes four entries.
    EXPECT_THAT(info.TranscendMat2List, ElementsAre("a", " b", "", "c"));
    // The checks that follow index this list, so a wrong size has to end the test here. Buffs
    // inside a transcendence close up as ability slots do, but the transcendences do not: the
    // second holds only Hp, from its slot 2, while the first and the third remain as empty
    // entries.
    ASSERT_THAT(info.TranscendBuffInfoList, SizeIs(3));
    EXPECT_THAT(info.TranscendBuffInfoList[0].BuffInfoList, IsEmpty());
    EXPECT_THAT(info.TranscendBuffInfoList[1].BuffInfoList, ElementsAre(Field(&BuffInfo::BuffType, BuffType::Hp)));
    EXPECT_THAT(info.TranscendBuffInfoList[2].BuffInfoList, IsEmpty());
    // Neither of these cells is among the changes, so this checks the shipped first row as it is
    // read.
    EXPECT_EQ(info.EvolveChar, info.CharId);
}

TEST(Rows, SkillEffectsLeaveNoGaps) {
    // Slot 2 is None and its range is junk, so it must be passed over unread. Slots 1 and 3 then
    // become entries 0 and 1, which is why the Heal with range 7 is looked for at index 1.
    const SkillInfo skill = ReadSkillRows(FirstRowWith(MyStrings::SkillTableFileName, {
                                                                                          {"SkillAtkPosType", "OrgPos"},
                                                                                          {"SkillType1", "Stun"},
                                                                                          {"SkillType2", "None"},
                                                                                          {"Range2", "junk"},
                                                                                          {"SkillType3", "Heal"},
                                                                                          {"Range3", "7"},
                                                                                      }))[0];
    EXPECT_EQ(skill.AtkPosType, AtkPosType::OrgPos);
    ASSERT_THAT(skill.SkillItemList, SizeIs(2));
    EXPECT_EQ(skill.SkillItemList[1].SkillType, SkillType::Heal);
    EXPECT_EQ(skill.SkillItemList[1].Range, 7);
    // An empty type is not taken for None. An unused slot has to say None, and a blank cell there
    // is refused.
    EXPECT_THROW(ReadSkillRows(FirstRowWith(MyStrings::SkillTableFileName, {{"SkillType2", ""}})), TableError);
}

TEST(Rows, AbsentEnemyGroupsAreSkippedButAnAbsentBossIsRead) {
    // Group 1 has an empty count, which would be refused if it were read, so None in E1_CharId
    // must be seen first. Only group 6 is left.
    const WaveInfo wave = ReadWaveRows(FirstRowWith(MyStrings::WaveTableFileName, {
                                                                                      {"E1_CharId", "None"},
                                                                                      {"E1_Count", ""},
                                                                                      {"E2_CharId", "None"},
                                                                                      {"E3_CharId", "None"},
                                                                                      {"E4_CharId", "None"},
                                                                                      {"E5_CharId", "None"},
                                                                                      {"E6_CharId", "imp"},
                                                                                      {"E6_Start", "1.5"},
                                                                                      {"E6_Interval", "2"},
                                                                                      {"E6_Count", "3"},
                                                                                      {"E6_Lv", "4"},
                                                                                      {"E6_Shield", "MagShield"},
                                                                                      {"E6_New", "1"},
                                                                                  }))[0];
    // The last 6 comes from no changed cell: it is the number of the group, kept in the record
    // because the list closes up and the index, here 0, no longer tells it.
    EXPECT_THAT(wave.EnemySpawnInfoList,
                ElementsAre(FieldsAre("imp", 1.5f, 2.0f, 3, 4, CharShieldType::MagShield, 1, 6)));
    // The boss has no such exception: its level is read even when its id is None, so the empty
    // Boss_Lv throws.
    EXPECT_THROW(ReadStageRows(FirstRowWith(MyStrings::StageTableFileName, {{"Boss_CharId", "None"}, {"Boss_Lv", ""}})),
                 TableError);
}

/// The shipped constants with the columns in the order Value, Name, and these rows, in that order too, in place of
/// those of the same names, spaces aside.
std::string ShippedConstantsWith(std::string_view rows) {
    // A line with too few cells gives an empty name instead of an access past the end of the
    // cells.
    const auto nameOf = [](std::string_view line, std::size_t column) {
        const auto cells = CSVReader::SplitCsvLine(line);
        return std::string(cells.size() > column ? cells[column] : "");
    };
    std::vector<std::string> replaced;
    // The name is column 1 here, since these rows are Value, Name, but column 0 in the shipped
    // lines below. It is trimmed so that "InitMP " also takes out the shipped InitMP; otherwise
    // that row would still be there and nothing would be missing.
    for (const std::string& row : Split(rows, '\n')) replaced.push_back(Trim(nameOf(row, 1)));
    const std::vector<std::string> lines = Split(test::ShippedTableText(MyStrings::CommonTableFileName), '\n');
    std::string text = "Value,Name";
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (std::ranges::find(replaced, nameOf(line, 0)) != replaced.end()) continue;
        const auto cells = CSVReader::SplitCsvLine(line);
        // The split removed the quotes, and a value may be a list such as 2,2, so each value is
        // quoted again to remain one cell. The swapped columns make the reader find them by their
        // headers.
        text += fmt::format("\n\"{}\",{}", cells[1], cells[0]);
    }
    return text + "\n" + std::string(rows);
}

TEST(Rows, ConstantsBindByExactName) {
    // The sheet has a name because it is needed twice: ReadConstants notes ids in it, and
    // TakeReferences gets them out further down.
    const TableSheet sheet("t", ShippedConstantsWith(R"(600,MaxStage
junk,maxstage
10,MaxCharMp
"0.5 , 2,3,4,5",AtkSpeedTypeMin
"""a"", b",DefaultCharId
"""a"", b",StartChar
"""Bronze"", 7",PvPSeasonStartGroupSilver
"2,2",DungeonBossRewardGetRateLv2
1,DungeonBossRewardGetRateLv1)"));
    const CommonConstants constants = ReadConstants(sheet);
    // The row "maxstage" holds junk and does no harm, so names are matched with their case.
    EXPECT_EQ(constants.MaxStage, 600);
    EXPECT_EQ(constants.MaxCharMp, 10.0f);
    EXPECT_THAT(constants.AtkSpeedTypeMin, ElementsAre(0.5f, 2.0f, 3.0f, 4.0f, 5.0f));
    // The pieces of this list are trimmed, but its quote marks stay part of the id. The ids noted
    // for DefaultCharId, from the same cell text, come without them.
    EXPECT_THAT(constants.StartChar, ElementsAre("\"a\"", "b"));
    // A key that nothing reads is no field; its ids are still noted for the look-up, as it keeps them.
    std::vector<std::string> defaultIds;
    for (const CellReference& reference : sheet.TakeReferences()) {
        if (reference.whose == "DefaultCharId") defaultIds.push_back(reference.id);
    }
    EXPECT_THAT(defaultIds, ElementsAre("a", "b"));
    const auto& rates = constants.DungeonBossRewardGetRateLvList;
    // The Lv2 row stands before the Lv1 row and its rates come first, so the list follows the
    // order of the rows and not the number in the name. Only the last two entries are compared,
    // because shipped rows of this kind may stand before them.
    EXPECT_THAT(std::vector(rates.end() - 2, rates.end()), ElementsAre(ElementsAre(2, 2), ElementsAre(1)));

    // Each row replaces one shipped constant, and the text beside it must be part of the error.
    // The sheet above holds the accepted neighbours of the group cases: "Bronze" in quotes and the
    // number 7 pass, while bronze in lower case and 8 do not.
    const std::pair<const char*, const char*> refused[] = {
        {"10.5,MaxStage", R"(column "Value": "10.5")"},
        {"bronze,PvPSeasonStartGroupSilver", R"(column "Value": "bronze")"},
        {"\"Bronze, 8\",PvPSeasonStartGroupSilver", R"("8" is the number of no PvPGroup)"},
        {"x,RaidOpenUserLv", R"(column "Value": "x")"},
        {"7,InitMP ", R"(there is no row for the constant "InitMP")"},
    };
    for (const auto& [row, message] : refused) {
        EXPECT_THAT([&] { ReadConstants(TableSheet("t", ShippedConstantsWith(row))); },
                    ThrowsMessage<TableError>(HasSubstr(message)))
            << row;
    }
}

TEST(Rows, BuffRewardsAreReadByPositionAndSkippedRowsStillCount) {
    // The header is a single meaningless cell, so the columns can only be found by position. The
    // rows of Cash and Honor are skipped although they end after four cells, but they are counted:
    // c is the third data row, hence the 3 that ends its record.
    const auto rewards =
        ReadBuffRewardRows(TableSheet("t", "any header\na,,,Cash\nb,,,Honor\nc,l,i,GameSpeed,Atk,5,6,1.5,v,7,s"));
    EXPECT_THAT(rewards,
                ElementsAre(FieldsAre("c", "l", "i", BuffGroup::GameSpeed, BuffType::Atk, 5, 6, 1.5f, "v", 7, "s", 3)));
    // A short row is let through only if its group is skipped. This one is of GameSpeed, so its
    // absent cells are needed.
    EXPECT_THROW(ReadBuffRewardRows(TableSheet("t", "header\na,,,GameSpeed")), TableError);
}

TEST(Rows, AchievementsJoinTheirGroupWhereverTheyStand) {
    const std::string rows =
        "AchieveId,Group,SubIndex,IconId,AchieveType,AchieveClearValue,"
        "RewardType,RewardValue,GooglePlayAchieveId,GameCenterAchieveId\n"
        "1,20000,1,0,CharAccu,5,Cash,1,None,x\n"
        "2,10000,1,0,StageClearAccu,5,Cash,1,None,x\n"
        "3,20000,2,0,CharAccu,9,Cash,1,none,x";
    // Groups come in the order in which they first appear, not by number: 20000 gets index 0 and
    // 10000 gets index 1. Row 3 joins group 20000 although another group stands between. The last
    // list leaves out goals 1 and 2, whose GooglePlayAchieveId is exactly None, and keeps goal 3,
    // whose cell is none.
    const auto groups = ReadAchieveGroups(TableSheet("t", rows));
    const auto goal = [](int id) { return Field(&AchieveInfo::AchieveId, id); };
    EXPECT_THAT(groups, ElementsAre(FieldsAre(20000, 0, AchieveType::CharAccu, ElementsAre(goal(1), goal(3)),
                                              ElementsAre(goal(3))),
                                    FieldsAre(10000, 1, AchieveType::StageClearAccu, ElementsAre(goal(2)), IsEmpty())));
    // Rows are counted from the header as row 1, so the added line is row 5 and the step that it
    // repeats, goal 3, is in row 4.
    EXPECT_THAT(
        [&] { ReadAchieveGroups(TableSheet("t", rows + "\n4,20000,2,0,CharAccu,9,Cash,1,None,x")); },
        ThrowsMessage<TableError>(HasSubstr(R"(row 5, column "SubIndex": group 20000 already has step 2, in row 4)")));
}

TEST(Rows, ARewardSetIsItsRowsInFileOrderWhereverTheyStand) {
    std::string text =
        "DailyRewardId,RewardSet,Day,RewardType1,RewardValue1,RewardCount1,RewardType2,RewardValue2,"
        "RewardCount2,RewardType3,RewardValue3,RewardCount3";
    const auto day = [&](int set, int number) {
        text += fmt::format("\ns{}d{},{},{},Cash,1,1,None,0,0,None,0,0", set, number, set, number);
    };
    // Set 1 is split around set 2: its days 1 to 3 get the indexes 0 to 2, set 2 gets 3 to 9, and
    // days 4 to 7 of set 1 get 10 to 13. A reader that took a set for one unbroken run would lose
    // the second part.
    for (int number = 1; number <= 3; ++number) day(1, number);
    for (int number = 1; number <= 7; ++number) day(2, number);
    for (int number = 4; number <= 7; ++number) day(1, number);
    const std::vector<DailyRewardInfo> rows = ReadDailyRewardRows(TableSheet("t", text));

    EXPECT_THAT(RewardSetRows(rows, 1), ElementsAre(0, 1, 2, 10, 11, 12, 13));
    EXPECT_THAT(RewardSetRows(rows, 2), ElementsAre(3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(RewardSetRows(rows, 3), IsEmpty());
    // The last row belongs to set 1, so the answer 2 cannot be taken from the end of the file.
    // Without rows the answer is 0.
    EXPECT_EQ(LastRewardSet(rows), 2);
    EXPECT_EQ(LastRewardSet({}), 0);
}

}  // namespace
}  // namespace velmora
