/*
 * Checks that the player's progress survives restarts, failed writes, cloud trouble and damaged
 * records. A test changes the live GameData or the stored text, then starts again or loads anew,
 * so that what it compares has come through the store. The hero list and the profile are two
 * records that have to stay in step, since the profile's team names heroes by objectId. Loading
 * mends what it can in memory, and some tests also check what the next save writes.
 */
#include "online/my_auth_manager.h"
#include "online/my_cloud_save_manager.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/my_local_data_manager.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "player/user_game_data.h"
#include "support/tables_test.h"
#include "tables/char_table.h"
#include "tables/rows/daily_info.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Saving : public test::TablesTest {
protected:
    Saving() { Load(); }

    static GameData& Data() { return *GameData::instance; }
    static platform::PreferenceStore& Store() { return Services().preferences; }

    static void Load() {
        // The heroes come first, because the profile's team is mended or rebuilt from them.
        MyLocalDataManager::Instance()->LoadCharList();
        MyLocalDataManager::Instance()->LoadUserInfo();
    }
    /// As after a kill: only what reached the device is there.
    void StartAgain() {
        // The tables have to be back before Load, which checks ids and stages in the save against
        // them.
        Restart();
        test::LoadShippedGame();
        Load();
    }
    // Touches both records, gold in the profile and the hero in the list, so a test can tell when
    // just one of them was stored.
    static void BuyHero() {
        Data().userInfo.Gold = 1;
        Data().charList.push_back(NewHero("owl", {}));
    }
    void SignIn() {
        Node::Create("Cloud")->Add<MyCloudSaveManager>();
        MyAuthManager::Instance()->SignIn([](bool) {});
        Step(2);
    }
};

TEST_F(Saving, BothRecordsComeBackWithTheBattleResourcesAtZero) {
    BuyHero();
    Data().userInfo.MP = Data().userInfo.SP = 40;
    EXPECT_TRUE(CommonData::SaveUserInfoInLocal());
    StartAgain();
    EXPECT_EQ(Data().userInfo.Gold, 1);
    EXPECT_TRUE(Data().IsExistGDCharFromCharId("owl"));
    EXPECT_EQ(Data().userInfo.MP + Data().userInfo.SP, 0);
    EXPECT_THAT(MyLocalDataManager::Instance()->KeptAsideFilesToTell(), testing::IsEmpty());
}

TEST_F(Saving, AFailedWriteIsReportedAndKeepsBothOldRecords) {
    BuyHero();
    Services().settings.Set("failures.preferences", "true");
    EXPECT_FALSE(CommonData::SaveUserInfoInLocal());
    // The 9 points set by the callback must be undone together with the failed save, so the
    // restart finds 0.
    EXPECT_FALSE(CommonData::SaveUserInfoWith([] { PPManager::SetUserPvPPoint(9); }));
    StartAgain();
    EXPECT_EQ(PPManager::GetUserPvPPoint(), 0);
    EXPECT_EQ(Data().userInfo.Gold, 1000);
    EXPECT_FALSE(Data().IsExistGDCharFromCharId("owl"));
}

TEST_F(Saving, NothingIsWrittenWhileNoPlayerIsLoaded) {
    const std::string saved = PPManager::GetRecordText(PPManager::kUserInfoKey);
    Data().GetNode().Destroy();
    EXPECT_FALSE(CommonData::SaveUserInfoInLocal());
    // A GameData that exists but was not loaded is refused as well, or its blank player would
    // replace the saved one.
    Node::Create("GameData")->Add<GameData>();
    EXPECT_FALSE(CommonData::SaveUserInfoInLocal());
    EXPECT_FALSE(CommonData::SaveUserInfoWith([] { ADD_FAILURE() << "a stamp is stored without its player"; }));
    EXPECT_EQ(PPManager::GetRecordText(PPManager::kUserInfoKey), saved);
}

TEST_F(Saving, AutoSaveSavesLocallyWhenSignedOut) {
    BuyHero();
    CommonData::AutoSave();
    StartAgain();
    EXPECT_TRUE(Data().IsExistGDCharFromCharId("owl"));
    EXPECT_EQ(Data().userInfo.lastBackupDate, DateTime().ToString());
}

TEST_F(Saving, AFailedCloudCopyKeepsThePurchaseAndTheOldBackupDate) {
    SignIn();
    // Just the cloud fails: the local save still keeps the hero, and the date stays at DateTime()
    // because no copy was made.
    Services().settings.Set("failures.cloud_save", "true");
    BuyHero();
    CommonData::AutoSave();
    Step(3);
    EXPECT_EQ(Data().userInfo.lastBackupDate, DateTime().ToString());
    StartAgain();
    EXPECT_TRUE(Data().IsExistGDCharFromCharId("owl"));
}

TEST_F(Saving, ACloudCopyHoldsThePlayerAndIsDatedInBothPlaces) {
    SignIn();
    BuyHero();
    CommonData::AutoSave();
    std::optional<UserGameData> copy;
    MyCloudSaveManager::instance->LoadFromCloud([&](const auto& text) { copy = ReadUserGameData(text.value()); });
    Step(3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->gd_CharInfoList.charList.back().objectId, "owl");
    EXPECT_EQ(copy->userInfo.lastBackupDate, "3/1/2026 9:00:00 AM");
    StartAgain();
    EXPECT_EQ(Data().userInfo.lastBackupDate, "3/1/2026 9:00:00 AM");
    EXPECT_FALSE(ReadUserGameData("{}"));
}

TEST_F(Saving, ACloudAnswerDuringARestartWritesNoEmptyPlayer) {
    SignIn();
    BuyHero();
    CommonData::AutoSave();
    // The upload is still on its way when the player's data is replaced by an unloaded one. Its
    // answer, which would date the profile, must not save that blank state over the stored gold of
    // 1.
    Data().GetNode().Destroy();
    Node::Create("GameData")->Add<GameData>();
    Step(3);
    StartAgain();
    EXPECT_EQ(Data().userInfo.Gold, 1);
}

TEST_F(Saving, ADamagedProfileIsKeptAsideAndTheHeroesStay) {
    Data().charList.clear();
    for (const CharInfo& row : CharTable::instance->Heroes().first(10))
        Data().charList.push_back(NewHero(row.CharId, {}));
    Data().charList[0].CharId = "Ev_squire";
    CommonData::SaveUserInfoInLocal();

    // Text that is cut short, lacks every field or holds a wrong type counts as damage alike.
    for (const char* damaged : {R"({"Gold": 5)", "{}", R"({"Gold": "many"})", ""}) {
        Store().SetString(PPManager::kUserInfoKey, damaged);
        PPManager::SetPlatformSignIn(true);
        Load();
        EXPECT_FALSE(PPManager::IsPlatformSignIn()) << "the fresh profile would replace the cloud's copy";
        const auto files = MyLocalDataManager::Instance()->KeptAsideFilesToTell();
        // One file per round, because ToldOfKeptAsideFiles emptied the list at the end of the
        // round before.
        ASSERT_EQ(files.size(), 1u) << damaged;
        EXPECT_EQ(Services().files.Read(files[0]), damaged);
        MyLocalDataManager::Instance()->ToldOfKeptAsideFiles();
        EXPECT_EQ(Data().charList.size(), 10u);
        EXPECT_EQ(Data().userInfo.Team1.size(), 8u);
        // The rebuilt team uses the objectId, which stays squire although the hero's CharId is
        // Ev_squire.
        EXPECT_EQ(Data().userInfo.Team1[0], "squire");
    }
    EXPECT_EQ(Services().files.Read("GD_UserInfo.damaged"), R"({"Gold": 5)") << "a later copy replaced the first";
}

TEST_F(Saving, ADamagedHeroListKeepsTheProfileAndMendsItsTeam) {
    // Losing the list leaves the starting heroes. Of owl, witch and bee only witch is among them,
    // so the others turn Blank; with owl, Blank and bee nobody is left, and the starting team
    // takes over.
    const auto teamAfterDamage = [](std::vector<std::string> team) {
        Data().userInfo.Gold = 777;
        Data().userInfo.Team1 = std::move(team);
        CommonData::SaveUserInfoInLocal();
        Store().SetString(PPManager::kCharListKey, "nonsense");
        Load();
        EXPECT_EQ(Data().userInfo.Gold, 777);
        return std::vector(Data().userInfo.Team1.begin(), Data().userInfo.Team1.begin() + 3);
    };
    EXPECT_THAT(teamAfterDamage({"owl", "witch", "bee"}), ElementsAre("Blank", "witch", "Blank"));
    EXPECT_THAT(teamAfterDamage({"owl", "Blank", "bee"}), ElementsAre("squire", "ranger", "bruin"));
    EXPECT_EQ(Services().files.Read("GD_CharList.damaged"), "nonsense");
}

// Tables that lack a hero, as a damaged copy of them would, cannot cost the player that hero or its place in the team.
TEST_F(Saving, AHeroThatTheTablesLackLeavesTheTeamInPlayButNotInTheSave) {
    const auto stranger = [](std::string id) {
        GD_Char hero = NewHero("squire", {});
        hero.objectId = hero.CharId = std::move(id);
        return hero;
    };
    const auto storedTeam = [] { return PPManager::GetUserInfo().value().Team1; };
    Data().charList.push_back(stranger("stranger"));
    Data().userInfo.Team1[1] = "stranger";
    CommonData::SaveUserInfoInLocal();
    StartAgain();
    EXPECT_EQ(Data().userInfo.Team1[1], "Blank");
    EXPECT_EQ(Data().charList.back().CharId, "stranger");
    // Memory and record differ from here on: loading put Blank in the slot for play, and saving
    // writes stranger back as long as the team is otherwise unchanged.
    CommonData::SaveUserInfoInLocal();
    EXPECT_EQ(storedTeam()[1], "stranger");

    // A team that the player has changed since is saved as it stands.
    std::swap(Data().userInfo.Team1[0], Data().userInfo.Team1[2]);
    CommonData::SaveUserInfoInLocal();
    // The swap left slot 1 alone, yet its Blank is now stored too: one changed slot ends the
    // restoring for the whole team.
    EXPECT_EQ(storedTeam(), Data().userInfo.Team1);

    // Tables that know none of the heroes leave nothing to play with, and still the save keeps them all.
    Data().charList.clear();
    for (int number = 1; number <= 8; ++number)
        Data().charList.push_back(stranger("stranger" + std::to_string(number)));
    Data().userInfo.Team1 = TeamOf(Data().charList);
    CommonData::SaveUserInfoInLocal();
    const std::string heroes = Store().GetString(PPManager::kCharListKey);
    StartAgain();
    EXPECT_THAT(Data().userInfo.Team1, testing::Each(std::string("Blank")));
    CommonData::SaveUserInfoInLocal();
    EXPECT_EQ(storedTeam(), TeamOf(Data().charList));
    EXPECT_EQ(Store().GetString(PPManager::kCharListKey), heroes);
}

// Tables with fewer stages than the player has reached must not cost the player those stages: the start refuses them.
// A stage that no tables could have is damage, and becomes the last.
TEST_F(Saving, AProfileWithoutATeamCanStillBePlayedAndKeepsStagesPastTheLastThatOtherTablesCouldReach) {
    Data().userInfo.Team1.clear();
    Data().userInfo.CurrStage = Data().userInfo.BestStage_Hell = 9000;
    // The 9000 above is past the last stage but kept, while 10001 is taken for damage and becomes
    // 600.
    Data().userInfo.BestStage_Hard = 10'001;
    CommonData::SaveUserInfoInLocal();
    StartAgain();
    EXPECT_EQ(Data().userInfo.Team1.at(0), "squire");
    EXPECT_EQ(Data().userInfo.CurrStage, 9000);
    EXPECT_EQ(Data().userInfo.BestStage_Hell, 9000);
    EXPECT_EQ(Data().userInfo.BestStage_Hard, 600);
}

TEST_F(Saving, ValuesThatNoPlayProducesAreMadeUsable) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    Data().charList[0].CharId = "Ev_squire";  // but not marked as evolved
    Data().charList[0].Level = kLargest;
    // A CharId that names no hero is replaced by the objectId, here ranger; with IsEvolve set it
    // also gets the Ev_ prefix, as for witch below.
    Data().charList[1].CharId = "camp";
    Data().charList[2].CharId = "12/31/9999 23:59:59";
    Data().charList[3].IsEvolve = true;
    Data().charList[3].CharId = "";
    Data().userInfo.Gold = kLargest;
    // Comes back lower, which leaves room for the next count. Gold may stay at the limit, since
    // AddToBalance saturates.
    Data().userInfo.CurrentAchieveValue.CharAccu = kLargest;
    // Just the id and level are given. The level of 7 survives, and the three detail rows are
    // filled in again.
    Data().userInfo.LabSpellBuffs[0] = {{.BuffId = "spell_meteo_enhance"}, 7};
    Data().userInfo.LabSpellBuffs[1].LabBuff.LabBuffDetailsInfoList[0].InitBuffValue = 1e30;
    Data().userInfo.LabCampBuffs = {{}};
    Data().userInfo.Team1[0] = "None";
    Data().userInfo.Team2 = {"ranger"};
    // Team2, with its single hero, comes back closed, and CurrentTeam falls back to the first
    // team, where bruin is at 2.
    Data().userInfo.OpenTeam = {true, true};
    Data().userInfo.CurrentTeam = 1;
    CommonData::SaveUserInfoInLocal();
    StartAgain();
    EXPECT_TRUE(Data().charList[0].IsEvolve);
    EXPECT_EQ(Data().charList[0].Level, 9999);
    EXPECT_EQ(Data().charList[1].CharId, "ranger");
    EXPECT_EQ(Data().charList[2].CharId, "bruin");
    EXPECT_EQ(Data().charList[3].CharId, "Ev_witch");
    EXPECT_EQ(Data().userInfo.Gold, kLargest);
    EXPECT_LT(Data().userInfo.CurrentAchieveValue.CharAccu, kLargest);
    EXPECT_EQ(Data().userInfo.LabSpellBuffs[0].BuffLv, 7);
    EXPECT_EQ(Data().userInfo.LabSpellBuffs[0].LabBuff.LabBuffDetailsInfoList.size(), 3U);
    EXPECT_LT(Data().userInfo.LabSpellBuffs[1].LabBuff.LabBuffDetailsInfoList[0].InitBuffValue, 1000);
    EXPECT_TRUE(Data().userInfo.LabCampBuffs.empty());
    EXPECT_EQ(Data().userInfo.Team1[0], "Blank");
    EXPECT_THAT(Data().userInfo.OpenTeam, ElementsAre(true, false));
    EXPECT_EQ(Data().GetCharIndexInCurrentTeam("bruin"), 2);
}

TEST_F(Saving, ANewMissionDayIsStoredTogetherWithItsReset) {
    Data().userInfo.CurrentDailyMissionValue = {.AllClear = -1, .StageClear = -1};
    CommonData::SaveUserInfoInLocal();
    desktop->AdvanceClock(TimeSpan::FromDays(1));
    // This unsaved 0 must not slip into the store with the mission day. The new day and the reset
    // counts go in together, the stored gold is left alone, and it is 1000 after the restart.
    Data().userInfo.Gold = 0;  // halfway through a purchase
    CommonData::CheckClearDailyMission(MissionType::CharLvUp);

    StartAgain();
    EXPECT_EQ(PPManager::GetUserDayTimeByMission().Day(), 2);
    EXPECT_EQ(Data().userInfo.CurrentDailyMissionValue.StageClear, 0);
    EXPECT_EQ(Data().userInfo.Gold, 1000);
}

}  // namespace
}  // namespace velmora
