/*
 * Runs the whole game through start, pause, restart and failure, and checks what outlives each of
 * them. Several tests start the game more than once, and a later run reads what an earlier one
 * saved. The last three put altered table files into an overlay folder before the start and expect
 * a message box that names the table, with no player saved.
 */
#include "app/game_master.h"

#include <fstream>

#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "core/popups/popup_money.h"
#include "core/sound/sound_manager.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "support/game_test.h"
#include "support/tables_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class GameRun : public test::GameTest {
protected:
    // May be called again within a test: the prepared save does not replace the progress of the
    // run before.
    void StartInLobby() {
        options.save = playtest::PreparedSave::early;
        Start();
        Play("wait-for Lobby\n wait 0.2");
    }
    static void RecordKill() {
        // Adds one entry to the stage statistics, which the tests look for after a new start.
        BattleManager::instance->UpdateBattleStas(BattleType::Stage, {.objectId = "squire", .unitKill = 1});
    }
};

TEST_F(GameRun, PausingSavesEverythingAndSchedulesOneReminderForNoonTomorrow) {
    // Set before the start. From 18:30 to midnight is 5.5 hours, and 12 more reach noon: 17.5
    // hours, or 63000 seconds. The tolerance of 5 leaves room for the clock to move during the
    // start.
    options.session.platform.simulation->now = DateTime(2026, 3, 1, 18, 30);
    StartInLobby();
    GameData::instance->userInfo.Gold = 4321;
    RecordKill();
    const std::int64_t untilNoon = GameMaster::GetTomorrowPM12Sec();
    EXPECT_NEAR(untilNoon, 63000, 5);
    // Pausing twice shows that the second pause does not leave a second reminder beside the first.
    for (const bool isPaused : {true, false, true}) World::Get().SetPaused(isPaused);

    const std::string reminders = Services().files.Read("reminders.jsonl").value();
    EXPECT_THAT(reminders, HasSubstr(std::to_string(untilNoon)));
    // The first and the last place are the same only if the text does not occur twice.
    EXPECT_EQ(reminders.find("86400"), reminders.rfind("86400"));
    // Nothing is changed between the last pause and this, so the next run has to find what the
    // pause saved.
    game->Kill();
    StartInLobby();
    EXPECT_EQ(GameData::instance->userInfo.Gold, 4321);
    EXPECT_EQ(PPManager::GetStageBattleStas().size(), 1u);
}

TEST_F(GameRun, QuittingSavesTheStatisticsButNotBeforeTheyWereLoaded) {
    StartInLobby();
    RecordKill();
    // This run is stopped as soon as the player is ready, before the statistics are loaded. Ending
    // it must not write its empty list over the kill saved by the first run.
    Start();
    game->WaitUntil([] { return GameData::instance && GameData::instance->isReady; }, "no player");
    StartInLobby();
    // Asserted, since the next line reads the first entry.
    ASSERT_EQ(PPManager::GetStageBattleStas().size(), 1u);
    EXPECT_EQ(PPManager::GetStageBattleStas()[0].unitKill, 1);
}

TEST_F(GameRun, ARestartBuildsAllAnewAndKeepsTheClockAndThePlayer) {
    StartInLobby();
    // These references turn false when their object is destroyed, which is how the loop tells what
    // a restart rebuilt and what it kept.
    const Ref<MyDeviceTime> clock = MyDeviceTime::Instance();
    std::vector<int> topLevelNodes;
    for (const int gold : {11, 22, 33}) {
        const Ref<GameMaster> master = GameMaster::instance;
        const Ref<SoundManager> sound = SoundManager::instance;
        GameData::instance->userInfo.Gold = gold;
        master->RestartScene();
        Play("wait-for Title\n wait-for Lobby\n wait 0.2");
        // Both old objects must be gone; with `&&` one survivor would go unnoticed.
        EXPECT_FALSE(master || sound);
        EXPECT_TRUE(clock && SoundManager::instance);
        EXPECT_EQ(GameData::instance->userInfo.Gold, gold);
        topLevelNodes.push_back(Node::Root().ChildCount());
    }
    // If each restart left a node behind, the third count would be one above the second.
    EXPECT_EQ(topLevelNodes[1], topLevelNodes[2]);
}

TEST_F(GameRun, ATeamMemberWithoutARowStopsNothingAndKeepsItsRecord) {
    StartInLobby();
    GameData::instance->charList.push_back(NewHero("retired", {}));
    GameData::instance->userInfo.Team1[4] = "retired";
    // The first of these starts loads the team with the unknown hero; the second shows that the
    // run in between saved the record and did not drop it.
    StartInLobby();
    StartInLobby();
    EXPECT_TRUE(GameData::instance->IsExistGDCharFromCharId("retired"));
}

TEST_F(GameRun, TheBalancesReachEveryPopup) {
    StartInLobby();
    GD_UserInfo& profile = GameData::instance->userInfo;
    profile.Gold = 1234567;
    profile.Cash = 20;
    profile.FreeCash = 15;
    MoneyManager::instance->UpdateMoney();
    EXPECT_EQ(MoneyManager::instance->goldLabel->Text(), "1234567");
    const auto popups = Node::Root().GetAllInChildren<PopupMoney>(true);
    // Without this the loop below would pass with no popup at all.
    EXPECT_FALSE(popups.empty());
    // The label shows paid and free gems together: 20 + 15 = 35.
    for (const Ref<PopupMoney>& popup : popups) EXPECT_EQ(popup->cashLabel->Text(), "35");
}

TEST_F(GameRun, ABrokenTableIsShownAndEndsTheStartBeforeAnySaveIsTouched) {
    const test::TempFolder tables;
    // The quote is never closed, so the text cannot be parsed. The stream is a temporary, so the
    // file is written and closed before the game starts.
    std::ofstream(tables.Path() + "/res_data_0012.csv") << "StageId\n\"unclosed";
    options.tablesFolder = tables.Path();
    Start();
    // The error comes out of the wait, but the game runs on to show its message box; tapping Ok is
    // what ends it.
    EXPECT_THROW(game->Wait(5), Error);
    game->WaitFor("MsgBox/Ok");
    EXPECT_THAT(game->Dump(), HasSubstr("res_data_0012"));
    EXPECT_FALSE(PPManager::IsExistUserInfo());
    EXPECT_THAT([this] { Play("wait 0.5\n tap MsgBox/Ok"); }, testing::ThrowsMessage<Error>(HasSubstr("exit code 1")));
    EXPECT_FALSE(game->IsRunning());
}

// Each level skill needs a level to unlock at, which the constants table holds.
TEST_F(GameRun, AHeroRowThatTheConstantsCannotServeIsNamedInTheTablesOwnWords) {
    const test::TempFolder tables;
    std::string heroes = test::ShippedTableText(MyStrings::CharTableFileName);
    // The line break makes sure that the id is found at the start of a row.
    const std::size_t squire = heroes.find("\nsquire,");
    // "GameSpeed,User,1.5," is 19 characters long, so this is where the empty fourth skill
    // "None,None,0" begins. Its 11 characters are replaced by a real skill, for which the
    // constants hold no unlock level.
    const std::size_t fourthSkill = heroes.find("GameSpeed,User,1.5,None,None,0", squire) + 19;
    heroes.replace(fourthSkill, 11, "GameSpeed,User,2");
    std::ofstream(tables.Path() + "/res_data_0020.csv") << heroes;
    options.tablesFolder = tables.Path();
    Start();
    EXPECT_THROW(game->Wait(5), Error);
    game->WaitFor("MsgBox/Ok");

    EXPECT_THAT(
        game->Dump(),
        HasSubstr(R"(res_data_0020.txt, row 2, column \"LvSkillBuffType4\": no level of LvSkillTriggerCharLv)"));
    // A standard library's message about an index out of range must not reach the player.
    EXPECT_THAT(game->Dump(), testing::Not(HasSubstr("range")));
    EXPECT_FALSE(PPManager::IsExistUserInfo());
}

// A wave's enemy that no row defines would otherwise hold the battle's loading screen for good.
TEST_F(GameRun, AnEnemyThatNoRowDefinesEndsTheStartInTheTablesOwnWords) {
    const test::TempFolder tables;
    const std::string waves = test::ShippedTableText(MyStrings::WaveTableFileName);
    std::ofstream(tables.Path() + "/res_data_0110.csv")
        << ReplaceAll(waves, ",E_woodcamp,1,391,47,E_goblin,", ",E_woodcamp,1,391,47,E_nobody,");
    options.tablesFolder = tables.Path();
    Start();
    EXPECT_THROW(game->Wait(5), Error);
    game->WaitFor("MsgBox/Ok");

    // The raw string keeps its backslashes because the dump escapes the quotes of the message.
    EXPECT_THAT(game->Dump(),
                HasSubstr(R"(res_data_0110.txt, row 2, column \"E1_CharId\": \"E_nobody\" is the id of no)"));
    EXPECT_FALSE(PPManager::IsExistUserInfo());
}

}  // namespace
}  // namespace velmora
