// The slips of the constants that only a reader's whole view of a list, or the stages beside it, can show.
#include <fstream>

#include "damaged_tables.h"
#include "support/temp_folder.h"
#include "tables/all_tables.h"
#include "tables/common_table.h"
#include "tables/table.h"

namespace velmora::test {
namespace {

using namespace testing;

// A new player keeps a record of each hero of the start team, which the team places.
INSTANTIATE_TEST_SUITE_P(
    StartTeam, DamagedTables,
    Values(
        Damage{
            "AHeroTwice", "res_data_0001", WithConstant("StartChar", R"("squire,squire,bruin,witch")"),
            R"(res_data_0001.txt, row 88, column "Value": "squire,squire,bruin,witch" names "squire" twice, and StartChar may name each hero once, as a player keeps one record of each)"},
        Damage{
            "NoHero", "res_data_0001", WithConstant("StartChar", "Blank"),
            R"(res_data_0001.txt, row 88, column "Value": "Blank" names no hero, and StartChar needs at least one, as a team keeps one member)"}),
    ByName);

// A reader that stops at the first element that holds, and ranges that a draw or a clamp takes from one to the other.
INSTANTIATE_TEST_SUITE_P(
    Order, DamagedTables,
    Values(
        Damage{
            "StarTimesThatFall", "res_data_0001", WithConstant("StarTime", R"("180,480,300")"),
            R"(res_data_0001.txt, row 4, column "Value": "180,480,300" falls from 480 to 300, and StarTime must not fall, as the stars are those of the first of its times that the battle has not passed)"},
        Damage{"PvPStarTimesThatFall", "res_data_0001", WithConstant("PvPStarTime", R"("240,120,360")"),
               R"(res_data_0001.txt, row 12, column "Value": "240,120,360" falls from 240 to 120, and PvPStarTime)"},
        Damage{
            "LevelSkillsThatFall", "res_data_0001", WithConstant("LvSkillTriggerCharLv", R"("10,120,50")"),
            R"(res_data_0001.txt, row 133, column "Value": "10,120,50" falls from 120 to 50, and LvSkillTriggerCharLv must not fall, as a hero shows its level skills up to the first that its top level misses)"},
        Damage{
            "AdBonusesThatFall", "res_data_0001", WithConstant("AdCashBonusCount", R"("5,10,30,20")"),
            R"(res_data_0001.txt, row 142, column "Value": "5,10,30,20" falls from 30 to 20, and AdCashBonusCount must not fall, as the last bonus of the ad-gem popup starts the count of videos again)"},
        Damage{
            "CoinsThatEndBeforeTheyBegin", "res_data_0001", WithConstant("MaxBossRewardGoldDropCount", "5"),
            R"(res_data_0001.txt, row 150, column "Value": "5" is below the 6 of MinBossRewardGoldDropCount in row 149, and MaxBossRewardGoldDropCount may not be below it, as the two are the range of the coins that a killed boss drops)"},
        Damage{
            "CapsuleGoldThatEndsBeforeItBegins", "res_data_0001",
            WithConstant("MaxStageEasyCapsuleGetGlod", R"("250,600,500,3000")"),
            R"(res_data_0001.txt, row 165, column "Value": "250,600,500,3000" holds 500 in place 3, below the 600 of MinStageEasyCapsuleGetGlod in row 164)"},
        Damage{
            "AttackTimesSwapped", "res_data_0001", WithConstant("MinCharAtkSpeed", "0.1"),
            R"(res_data_0001.txt, row 76, column "Value": "0.1" is below the 0.2 of MaxCharAtkSpeed in row 75, and MinCharAtkSpeed may not be below it, as the two are the range of the attack times that skills leave, the fastest first)"}),
    ByName);

// The hero upgrade screens cap a hero by its form and refuse an upgrade whose enhancement it lacks.
INSTANTIATE_TEST_SUITE_P(
    Growth, DamagedTables,
    Values(
        Damage{
            "ATranscendenceThatLowersTheCap", "res_data_0001",
            WithConstant("TranscendMaxLvGrade1", R"("135,135,135,135,135,90")"),
            R"(res_data_0001.txt, row 96, column "Value": "135,135,135,135,135,90" caps grade 6 at level 90, below the 100 of EvolveMaxLvGrade in row 95, and a later form of a hero may not cap it lower)"},
        Damage{
            "AnEvolutionOutOfReach", "res_data_0001", WithConstant("EvolveEnhanceGrade", R"("5,5,5,4,2,21")"),
            R"(res_data_0001.txt, row 114, column "Value": "5,5,5,4,2,21" asks enhancement 21 of grade 6, and CharMaxEnhanceGrade in row 110 lets it reach only 20)"},
        Damage{"ATranscendenceOutOfReach", "res_data_0001",
               WithConstant("TranscendEnhanceGrade3", R"("25,25,21,31,13,8")"),
               R"(res_data_0001.txt, row 119, column "Value": "25,25,21,31,13,8" asks enhancement 31 of grade 4)"}),
    ByName);

// Play stops at MaxStage, and opens a difficulty or a spell by a player's best stage of one difficulty.
INSTANTIATE_TEST_SUITE_P(
    Stages, DamagedTables,
    Values(
        Damage{
            "AMaxStageShortOfTheLast", "res_data_0001", WithConstant("MaxStage", "60"),
            R"(res_data_0001.txt, row 2, column "Value": MaxStage: 60 is not the number of the last stage of res_data_0012.txt, which has 600; a clear goes no further than MaxStage, and the stage select offers every stage)"},
        Damage{
            "HardOpenedByAHardStage", "res_data_0001", WithConstant("StageDifficultyOpen", R"("250,380")"),
            R"(res_data_0001.txt, row 5, column "Value": StageDifficultyOpen: 250 is a stage of Hard, and Hard opens once the best stage of Easy has passed it)"},
        Damage{
            "HellOpenedByTheLastHardStage", "res_data_0001", WithConstant("StageDifficultyOpen", R"("180,400")"),
            R"(res_data_0001.txt, row 5, column "Value": StageDifficultyOpen: 400 is the last stage of Hard, which no best stage passes, and Hell opens once the best stage of Hard has passed it)"},
        Damage{
            "ASpellOpenedByAHardStage", "res_data_0001", WithConstant("HealOpenStage", "250"),
            R"(res_data_0001.txt, row 9, column "Value": HealOpenStage: 250 is a stage of Hard, and the heal spell opens once the best stage of Easy has passed it)"},
        Damage{
            "TheMeteorOpenedByAHellStage", "res_data_0001", WithConstant("MeteoOpenStage", "401"),
            R"(res_data_0001.txt, row 6, column "Value": MeteoOpenStage: 401 is a stage of Hell, and the meteor's research opens once the best stage of Easy has reached it)"}),
    ByName);

// A key that play reads is judged as its readers take it: the server measures a peer's team at the top piece level of
// each hero's grade.
INSTANTIATE_TEST_SUITE_P(
    ReadKeys, DamagedTables,
    Values(CellSlip(
        "PieceCapsCut", "res_data_0001", "PieceMaxLvGrade,", "Value", "10,12,14,16,18",
        R"(res_data_0001.txt, row 377, column "Value": "10,12,14,16,18" holds 5 elements, and PieceMaxLvGrade needs 6, one for each hero grade)")),
    ByName);

using LenientConstants = PlatformTest;

// What the readers take well passes: two equal times give no star between them, and a range of one value draws it.
TEST_F(LenientConstants, EqualNeighboursAndTheLastStageThatIsReachedLoad) {
    std::string source = WithConstant("StarTime", R"("180,180,480")");
    const TempFolder tables;
    std::ofstream(tables.Path() + "/res_data_0001.csv")
        << WithCell(WithCell(source, "MaxBossRewardGoldDropCount,", "Value", "6"), "MeteoOpenStage,", "Value", "200");
    SetTableOverlay(tables.Path());
    CreateAllTables();
    SetTableOverlay({});

    ASSERT_EQ(TableLoadError(), std::nullopt);
    EXPECT_THAT(CommonTable::instance->StarTime, ElementsAre(180, 180, 480));
    EXPECT_EQ(CommonTable::instance->MaxBossRewardGoldDropCount, 6);
}

}  // namespace
}  // namespace velmora::test
