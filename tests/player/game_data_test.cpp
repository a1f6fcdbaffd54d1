/*
 * Checks how the player's data is read, changed and saved: spending gems and gold, looking up
 * heroes and teams, storing research, building a new profile and writing it as JSON. Heroes and
 * research are handed out as copies, so a change counts only after a matching set call. The money
 * cases set the balances anew each time, since spending changes the live profile.
 */
#include "player/game_data.h"

#include "engine/base/json.h"
#include "player/balance.h"
#include "player/new_player.h"
#include "support/tables_test.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

using namespace testing;

class PlayerState : public test::TablesTest {
protected:
    GameData& data = *GameData::instance;
    GD_UserInfo& profile = data.userInfo;
    // Fixed, with an hour past noon and a one-digit month and day, so the saved text shows the
    // 12-hour form without padding.
    const DateTime now{2026, 3, 7, 21, 5, 1};
};

TEST_F(PlayerState, PaidGemsAreSpentFirstAndNothingIsSpentOnCredit) {
    using enum PurchaseType;
    const struct {
        PurchaseType type;
        int price;
        bool canPay;
        int cash, freeCash, gold;
    } cases[] = {
        {Cash, 20, true, 10, 50, 1000},  {Cash, 50, true, 0, 30, 1000}, {Cash, 80, true, 0, 0, 1000},
        {Cash, 81, false, 30, 50, 1000}, {Gold, 1000, true, 30, 50, 0}, {Gold, 1001, false, 30, 50, 1000},
        {IAP, 9999, true, 30, 50, 1000},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.price);
        std::tie(profile.Cash, profile.FreeCash, profile.Gold) = std::tuple(30, 50, 1000);
        EXPECT_EQ(data.CheckMoney(expected.type, expected.price), expected.canPay);
        // Called even when CheckMoney has refused, so UseMoney must itself leave the balances
        // alone. From 30 paid and 50 free gems, a price of 50 takes 30 paid and 20 free and leaves
        // 0 and 30; 81 exceeds the total of 80 and takes nothing.
        data.UseMoney(expected.type, expected.price);
        EXPECT_THAT(std::tie(profile.Cash, profile.FreeCash, profile.Gold),
                    FieldsAre(expected.cash, expected.freeCash, expected.gold));
    }
}

TEST_F(PlayerState, BalancesSaturate) {
    AddToBalance(profile.Cash, INT64_MAX, INT_MAX);
    AddToBalance(profile.FreeCash, 5);
    EXPECT_EQ(profile.Cash, INT_MAX);
    // Cash alone is at the limit, so a plain int sum with FreeCash would overflow. The total stops
    // at INT_MAX, and a price of 1 can still be paid.
    EXPECT_EQ(data.GetTotalCash(), INT_MAX);
    EXPECT_TRUE(data.CheckMoney(PurchaseType::Cash, 1));
}

TEST_F(PlayerState, AHeroIsFoundInEitherFormAndChangesOnlyWhenWrittenBack) {
    data.charList = {{.objectId = "a", .CharId = "Ev_a", .Level = 4}};
    GD_Char hero = data.GetGDCharFromCharId("a");
    hero.Level = 9;
    data.UpdateGD_CharWithResponse(hero);
    EXPECT_EQ(data.GetGDCharFromObjectId("a").Level, 4);
    data.SetGDChar(hero);
    // An objectId that is not in the list is ignored, not appended.
    data.SetGDChar({.objectId = "stranger"});
    EXPECT_THAT(data.charList, ElementsAre(Field(&GD_Char::Level, 9)));
    EXPECT_FALSE(data.IsExistGDCharFromCharId("b"));
    EXPECT_EQ(data.GetObjectIdFromCharId("b"), "");
}

TEST_F(PlayerState, BlankSlotsStayInTheTeamButAreInNoDeck) {
    profile.Team1 = {"None", "Blank", "a"};
    profile.Team2 = {"b"};
    EXPECT_THAT(data.GetCurrentTeamExceptNone(), ElementsAre("Blank", "a"));
    // The position is counted with None left out, so a is at 1 although it is stored at 2.
    EXPECT_EQ(data.GetCharIndexInCurrentTeam("a"), 1);
    EXPECT_TRUE(data.IsCharInDeck("a"));
    EXPECT_FALSE(data.IsCharInDeck("Blank"));
    EXPECT_FALSE(data.IsCharInDeck("b"));
    profile.OpenTeam = {true, true};
    EXPECT_TRUE(data.IsCharInDeck("b"));
    // A missing entry in OpenTeam counts as a closed team.
    profile.OpenTeam.clear();
    EXPECT_FALSE(data.IsCharInDeck("b"));
}

TEST_F(PlayerState, SettingResearchReplacesAndNeverAdds) {
    LabUserBuffInfo meteor = data.GetLabSpellBuffFromBuffId("spell_meteo_enhance");
    // The postfix step compares level 1 and leaves the copy at 2; the later step makes it 3.
    EXPECT_EQ(meteor.BuffLv++, 1);
    data.SetLabSpellBuff(meteor);
    ++meteor.BuffLv;
    data.SetLabCampBuff(meteor);
    EXPECT_EQ(profile.LabSpellBuffs[0].BuffLv, 3) << "found where it is owned";
    EXPECT_TRUE(profile.LabCampBuffs.empty());
}

TEST_F(PlayerState, ANewTeamIsTheFirstEightObjectIdsAndThenBlanks) {
    CommonTable::instance->StartChar = {"a", "Blank", "b"};
    EXPECT_THAT(TeamOf(StartingHeroes(now)),
                ElementsAre("a", "b", "Blank", "Blank", "Blank", "Blank", "Blank", "Blank"));
    // Nine heroes are cut to eight, and the team holds the objectId, not the CharId with its Ev_
    // prefix.
    EXPECT_THAT(TeamOf(std::vector<GD_Char>(9, {.objectId = "a", .CharId = "Ev_a"})), AllOf(SizeIs(8), Each("a")));
}

TEST_F(PlayerState, RecordsKeepTheirSavedForm) {
    EXPECT_EQ(ToJson(GD_CharInfoList{{NewHero("a", now)}}),
              R"({"charList":[{"objectId":"a","CharId":"a","Level":1,"Count":0,"IsEvolve":false,"Enhance":0,)"
              R"("Transcend":0,"IsNew":false,"Equip":["None","None","None","None"],"Lock":false,"GetFrom":1,)"
              R"("GetTime":"3/7/2026 9:05:01 PM","PieceAtkLv":0,"PieceHpLv":0,"PiecePhyDefLv":0,"PieceMagDefLv":0,)"
              R"("PieceExploreLv":0}]})");

    GD_UserInfo fresh = NewProfile(data.charList, "ID", "1.0.0", now);
    fresh.ClearStageInfoList = {{"s", 1, 3, DifficultyType::Hell}};
    const Json json = ToJsonValue(fresh);
    // Pins the number of saved fields, so a field added or dropped shows up here.
    EXPECT_EQ(json.size(), 63u);
    EXPECT_EQ(json["GiftTime"], "3/6/2026 9:05:01 PM");
    EXPECT_EQ(json["lastBackupDate"], "1/1/0001 12:00:00 AM");
    EXPECT_EQ(json["AvailableDailyRewardItemList"].size(), 1u);
    EXPECT_EQ(json["ClearStageInfoList"].dump(), R"([{"StageId":"s","Chapter":1,"Star":3,"Difficulty":3}])");
    EXPECT_EQ(json["LabSpellBuffs"][1]["LabBuff"]["LabBuffDetailsInfoList"].size(), 3u);
    EXPECT_EQ(ToJsonValue(FromJson<GD_UserInfo>(json.dump())), json);
}

}  // namespace
}  // namespace velmora
