/*
 * Checks the rules of online play in process, without real HTTP: filing a team's power under a
 * channel, accepting an opponent's record, granting rewards, drawing capsules, wording research
 * values, and the order of sign-in and cloud answers. Tests that need tables, the profile or the
 * account run in one fixture, which readies the account manager before each test; the two that
 * call pure functions stand alone. Sign-in and cloud requests answer through callbacks, so those
 * tests must step the engine before they look at a result.
 */
#include <climits>

#include "engine/base/json.h"
#include "online/my_auth_manager.h"
#include "online/my_cloud_save_manager.h"
#include "online/my_server_db.h"
#include "online/popup_ad_cash.h"
#include "online/pvp_rules.h"
#include "online/server_rewards.h"
#include "player/game_data.h"
#include "support/tables_test.h"

namespace velmora {
namespace {

class Online : public test::TablesTest {
protected:
    Online() { MyAuthManager::Instance()->Init(); }

    // Returns what the callback reported during a single Step. False therefore means either a
    // refusal or no answer yet. The callback writes to a local by reference, so it must not run
    // after this method has returned.
    bool SignIn() {
        bool answer = false;
        MyAuthManager::Instance()->SignIn([&answer](bool isSignedIn) { answer = isSignedIn; });
        Step();
        return answer;
    }
};

TEST_F(Online, UploadChannelIsTheHighestReachedButNeverChallenge) {
    using enum PvPChannelId;
    // The pairs sit on the edges: 1199 is still Bronze and 1200 already Silver, while -1 stands
    // below every channel and INT_MAX ends at Master.
    for (const auto [power, channel] : {std::pair{-1, None}, {1199, Bronze}, {1200, Silver}, {INT_MAX, Master}}) {
        EXPECT_EQ(MyServerDB::GetPvPChannelIdFromTeamPower(power), channel) << power;
    }
    EXPECT_NEAR(MyServerDB::GetSortValue(Gold), 3.17723556, 1e-9);
}

TEST_F(Online, OnlyAnOpponentThatABattleCanBeBuiltFromIsAccepted) {
    // The valid record that every case below starts from. "Blank" is an empty team place, and
    // "squire" in the team refers to the first field of the charList entry, not to its evolved
    // form "Ev_squire".
    const ServerUserInfo_DB good{.platformUserId = "ben",
                                 .pvpTeam = {"Blank", "squire"},
                                 .charList = {{"squire", "Ev_squire", 70, true, 5, 0}},
                                 .labCampBuffs = {{"camp_hp", 3}}};
    ASSERT_TRUE(AcceptOpponent(good));
    // Converting the accepted opponent back must give the same JSON, so nothing, the empty place
    // included, is lost on the way in or out.
    EXPECT_EQ(ToJson(MyServerDB::ConvertPvPUserInfoToDB(*AcceptOpponent(good))), ToJson(good));

    const std::pair<const char*, void (*)(ServerUserInfo_DB&)> faults[] = {
        {"no heroes", [](auto& r) { r.pvpTeam = {"Blank"}; }},
        {"entry without a record", [](auto& r) { r.pvpTeam.push_back("witch"); }},
        {"nine heroes", [](auto& r) { r.pvpTeam.assign(9, "squire"); }},
        {"unknown hero", [](auto& r) { r.charList[0].CharId = "nobody"; }},
        {"a camp for a hero", [](auto& r) { r.charList[0].CharId = "camp"; }},
        {"unknown research", [](auto& r) { r.labCampBuffs[0].BuffId = "camp_moat"; }},
        {"the id that is sent", [](auto& r) { r.platformUserId = MyAuthManager::Instance()->Id(); }},
        {"the profile's id", [](auto& r) { r.platformUserId = GameData::instance->userInfo.UserId; }},
    };
    for (const auto& [name, spoil] : faults) {
        // A fresh copy for each case keeps the faults apart, so a refusal can only come from the
        // one just made.
        ServerUserInfo_DB record = good;
        spoil(record);
        EXPECT_FALSE(AcceptOpponent(record)) << name;
    }

    // A flag that disagrees with the form in the id follows the id.
    ServerUserInfo_DB unsure = good;
    unsure.charList[0].IsEvolve = false;
    EXPECT_TRUE(AcceptOpponent(unsure)->charList[0].IsEvolve);
    unsure.charList[0] = {"squire", "squire", 70, true, 5, 0};
    EXPECT_FALSE(AcceptOpponent(unsure)->charList[0].IsEvolve);
}

TEST_F(Online, ServerRewardsSkipBadEntriesAndNeverOverflow) {
    using enum RewardType;
    GD_UserInfo& profile = GameData::instance->userInfo;
    profile.Gold = 10;
    profile.FreeCash = 5;
    // Six entries are skipped: two ids that are no hero, three amounts that are no positive int,
    // and the Honor. The other three are granted: Gold goes from 10 to 80, Cash stops at INT_MAX
    // instead of wrapping past 5 + 2147483647, and three firefox leave a Count of 2.
    const std::vector<Reward> granted = ProcessReward({{CharId, "nobody", 1},
                                                       {CharId, "camp", 1},
                                                       {Gold, "lots", 1},
                                                       {Gold, "-50", 1},
                                                       {Gold, "99999999999", 1},
                                                       {Honor, "5", 1},
                                                       {Gold, "70", 1},
                                                       {Cash, "2147483647", 1},
                                                       {CharId, "firefox", 3}});
    EXPECT_EQ(granted.size(), 3u);
    EXPECT_EQ(profile.Gold, 80);
    EXPECT_EQ(profile.FreeCash, INT_MAX);
    EXPECT_EQ(GameData::instance->GetGDCharFromObjectId("firefox").Count, 2);
}

TEST_F(Online, CapsuleTakesTheColumnsOfTheStrongerOrTheOtherTeam) {
    // Each amount is different, so the value drawn names the column it came from: 3 can only be
    // the low capsule's smallest Gold.
    PvPChannelInfo channel{.MinPowerHighCapsuleGetGlod = 1,
                           .MaxPowerHighCapsuleGetGlod = 2,
                           .MinPowerLowCapsuleGetGlod = 3,
                           .MaxPowerLowCapsuleGetGlod = 4,
                           .MinPowerHighCapsuleGetCash = 5,
                           .MaxPowerHighCapsuleGetCash = 6,
                           .MinPowerLowCapsuleGetCash = 7,
                           .MaxPowerLowCapsuleGetCash = 8,
                           .PowerHighCapsuleGetChest = {0, 100},
                           .PowerLowCapsuleGetChest = {0, 0, 0, 0, 100}};
    // A rate of 100 in one bucket makes the draw certain. The channel is captured by reference, so
    // a later change to its chests reaches the next draw.
    const auto draw = [&channel](std::vector<int> kinds, bool isStronger) {
        channel.CapsuleRewardOpenRate = std::move(kinds);
        const auto capsule = DrawPvPCapsule(channel, isStronger);
        return capsule ? EnumName(capsule->RewardType) + std::to_string(capsule->Value) : "nothing";
    };
    EXPECT_EQ(draw({100}, true), "Gold1");
    EXPECT_EQ(draw({100}, false), "Gold3");
    EXPECT_EQ(draw({0, 100}, true), "Cash5");
    EXPECT_EQ(draw({0, 100}, false), "Cash7");
    EXPECT_EQ(draw({0, 0, 100}, true), "RareCharChest1");
    // The weaker team's chest rates put all 100 in the fifth bucket, which holds no chest, so the
    // capsule comes back empty.
    EXPECT_EQ(draw({0, 0, 100}, false), "nothing");
    // A roll past every bucket is the first bucket's, of the kinds and of the chests.
    EXPECT_EQ(draw({}, true), "Gold1");
    channel.PowerHighCapsuleGetChest = {};
    EXPECT_EQ(draw({0, 0, 100}, true), "NormalCharChest1");
}

TEST(ResearchText, ShowsDecimalsOnlyForAFractionAndTheUnitOfItsType) {
    const auto text = [](BuffType type, int level) {
        // The value starts at 12 and grows by 0.5 for each level after the first: 12 at level 1,
        // 12.5 at level 2 and 13 at level 3. Only level 2 can thus show decimals.
        return ResearchValueText({{.LabBuffDetailsInfoList = {{type, {}, 12, 0.5}}}, level});
    };
    EXPECT_EQ(text(BuffType::Atk, 1), "12%");
    EXPECT_EQ(text(BuffType::CampCoolTime, 2), "12.50(s)");
    // In the units of the laboratory: a cool-down in seconds, the camp's research in percent, a yield plain.
    EXPECT_EQ(text(BuffType::HealDecrease, 2), "12.50(s)");
    EXPECT_EQ(text(BuffType::CampHp, 3), "13%");
    EXPECT_EQ(text(BuffType::PuzzleMpUp, 3), "13");
}

TEST(VideoGems, RiseByTenForEachRunningSumThatTheRollReaches) {
    // The running sums of the rates are 70, 90, 98 and 100. A roll of 69 reaches none and stays at
    // 10 gems, 70 reaches one, 99 reaches three for 40, and 100 reaches all four for 50.
    for (const auto [roll, gems] : {std::pair{69, 10}, {70, 20}, {99, 40}, {100, 50}}) {
        EXPECT_EQ(NextAdGems(10, {70, 20, 8, 2}, roll), gems) << roll;
    }
}

TEST_F(Online, AccountIdOutlivesSignOutUntilTheGuestIsAskedFor) {
    MyAuthManager& auth = *MyAuthManager::Instance();
    const std::string guestId = auth.Id();
    ASSERT_TRUE(SignIn());
    const std::string accountId = auth.Id();
    EXPECT_NE(accountId, guestId);
    // Signing in again while signed in answers false, and the account id stays as it was.
    EXPECT_FALSE(SignIn());
    auth.SignOut();
    EXPECT_EQ(auth.Id(), accountId);
    auth.SetPvPGuestInfo();
    EXPECT_EQ(auth.Id(), guestId);
}

TEST_F(Online, OverlappingCloudRequestsAreEachAnsweredOnceInOrder) {
    MyCloudSaveManager& cloud = *Node::Create("Cloud")->Add<MyCloudSaveManager>();
    std::vector<std::string> answers;
    const auto save = [&](const std::string& text) {
        // The text is captured by value because the answer comes after this lambda has returned;
        // the answers list outlives the steps that fill it.
        cloud.SaveToCloud(text,
                          [&answers, text](bool isSaved) { answers.push_back(isSaved ? "saved " + text : "failed"); });
    };
    const auto load = [&] { cloud.LoadFromCloud([&](const auto& text) { answers.push_back(text.value_or("none")); }); };
    // Made before sign-in, so it must fail, and its answer still comes first in the list.
    save("early");
    ASSERT_TRUE(SignIn());
    // From here five requests are made with no step between them. Each load must see just the
    // saves made before it: nothing, then "a", then "é", whose two UTF-8 bytes must come back
    // intact.
    load();
    save("a");
    load();
    save("é");
    load();
    Step(5);
    EXPECT_THAT(answers, testing::ElementsAre("failed", "none", "saved a", "a", "saved é", "é"));
}

}  // namespace
}  // namespace velmora
