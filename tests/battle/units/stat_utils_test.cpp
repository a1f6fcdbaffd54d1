/*
 * Checks battle totals such as attack, speed and critical damage against figures worked out by
 * hand. The fixture strips the buffs from the character table and gives one hero round numbers. A
 * test then edits that row, the hero or the player's profile in place and asks for the total
 * again. These are references into shared instances, so the next call sees the edit unless a memo
 * holds an older total. The last two tests turn to player-wide buffs, drawing layers and lanes.
 */
#include "battle/units/stat_utils.h"

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "battle/units/battle_utils.h"
#include "battle/units/buff_cache_manager.h"
#include "battle/units/buff_utils.h"
#include "core/list_helper.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "support/tables_test.h"
#include "tables/char_table.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

using enum BuffType;

/// The first hero of the team, with round numbers and no buffs, and a team that lends none.
class Stats : public test::TablesTest {
protected:
    Stats() {
        Node::Create("GameMaster")->Add<GameMaster>();
        Node::Create("BattleManager")->Add<BattleManager>();
        // Team mates lend buffs from their own rows, so clearing the hero's row alone would leave
        // their share in the totals.
        for (CharInfo& other : CharTable::instance->tableList) {
            other.AbilityBuffInfoList = other.CharLvSkillBuffInfoList = {};
            other.TranscendBuffInfoList = {};
        }
        row.Atk = 100;
        row.AtkCount = 2;
        row.AtkSpeed = 1.5f;
        row.MoveSpeed = 200;
        row.CharType = CharType::Dealer;
        constants.CharCriDamage = 50;
        constants.MaxCharAtkSpeed = 0.8f;
        constants.LvSkillTriggerCharLv = {10, 20};
        constants.LvSkillEnhanceBonusPercent = 150;
    }

    static CharInfo& Row(std::string_view id) {
        return *ListHelper::FindBy(CharTable::instance->tableList, &CharInfo::CharId, id);
    }
    // The percent is first + step * (level - 1): 10 with a step of 5 at level 3 gives 20.
    static LabUserBuffInfo Research(BuffType type, TargetType target, double first, double step = 0, int level = 1) {
        return {{.LabBuffDetailsInfoList = {{type, target, first, step}}}, level};
    }
    // Rebuilds the list of lent buffs first, so that edits to team mates and rows made since the
    // last call count.
    double Total(BuffType type, const std::string& user = "TESTPLAYER01") {
        GameMaster::instance->UpdateAllyBuffInfoList();
        return StatUtils::GetTotalStat(StatUseType::StageBattle, user, type, hero, row);
    }

    CommonConstants& constants = *CommonTable::instance;
    GD_UserInfo& profile = GameData::instance->userInfo;
    GD_Char& hero = GameData::instance->charList[0];
    // Bound before the constructor's body runs, which is what lets the body write to it.
    CharInfo& row = Row("squire");
};

TEST_F(Stats, TheBaseGrowsByPiecesLevelsAndEnhancement) {
    EXPECT_EQ(Total(Atk), 100);
    constants.PieceAtkUpGrade[0] = 10;
    constants.CharAtkLvUp[0] = 2.5f;
    constants.CharAtkEnhanceUp[0] = 7;
    hero.PieceAtkLv = hero.Enhance = 2;
    hero.Level = 11;
    // Pieces compound, 100 * 1.1 * 1.1 = 121. Ten levels above the first add 10 * 2.5 = 25, and
    // two enhancements add 2 * 7 = 14.
    EXPECT_NEAR(Total(Atk), 121 + 25 + 14, 1e-9);
}

TEST_F(Stats, ABattleBlockHoldsOneHitButACardTheWholeAttack) {
    // The hero is a Dealer, so the 99 for Tankers is left out. The rest is 20 + 10 = 30 percent,
    // or 130, which two hits split into 65 each; a critical hit adds half, 97.5.
    profile.LabBattleBuffs = {Research(Atk, TargetType::AllyAll, 10, 5, 3), Research(Atk, TargetType::Tanker, 99)};
    profile.LabLegendBuffs = {Research(Atk, TargetType::Dealer, 10)};
    const CharStat block = StatUtils::GetBattleCharStat(StatUseType::StageBattle, profile.UserId, row, hero);
    EXPECT_DOUBLE_EQ(block.Atk, 65);
    EXPECT_DOUBLE_EQ(block.CriAtk, 97.5);
    EXPECT_DOUBLE_EQ(StatUtils::GetBattleCharStat(StatUseType::CharDetails, profile.UserId, row, hero).Atk, 130);

    hero.objectId = "None";
    EXPECT_EQ(Total(Atk), 100);
}

TEST_F(Stats, EachKindOfStatTakesItsPercentInItsOwnWay) {
    // Attack speed is a time between attacks, so its percent divides: 1.5 / 1.5 = 1, while 1.5 / 6
    // = 0.25 is held at 0.8, and -100 would divide by zero. Critical damage adds points, 50 + 20,
    // and Blood becomes a fraction. Cuts to move speed and critical damage are ignored.
    const struct {
        BuffType type;
        double percent, total;
    } cases[] = {
        {Atk, -20, 80},
        {AtkSpeed, 50, 1},
        {AtkSpeed, 500, 0.8f},
        {AtkSpeed, -100, std::numeric_limits<float>::max()},
        {MoveSpeed, 10, 220},
        {MoveSpeed, -50, 200},
        {MoveSpeed, 9999, constants.MaxCharMoveSpeed},
        {CriDamage, 20, 70},
        {CriDamage, -20, 50},
        {Evade, 9999, constants.MaxCharEvadePercent},
        {Blood, 30, 0.3},
    };
    for (const auto& [type, percent, total] : cases) {
        row.AbilityBuffInfoList = {{type, TargetType::Me, percent}};
        EXPECT_FLOAT_EQ(Total(type), total) << EnumName(type) << " " << percent;
    }
}

TEST_F(Stats, EvolvedTeamMatesLendTheStagesThatTheyHaveDone) {
    const auto lends = [](double percent) { return std::vector<BuffInfo>{{Atk, TargetType::AllyAll, percent}}; };
    // Both forms get the same buffs, so the first 100 below shows that an unevolved mate lends
    // nothing even when its row has something to lend.
    for (const char* id : {"witch", "Ev_witch"}) {
        Row(id).AbilityBuffInfoList = lends(1);
        Row(id).TranscendBuffInfoList = {{lends(2)}, {lends(4)}};
    }
    GD_Char& mate = GameData::instance->charList[3];
    mate.Transcend = 1;
    EXPECT_EQ(Total(Atk), 100);
    mate.CharId = "Ev_witch";
    EXPECT_DOUBLE_EQ(Total(Atk), 103);
    // A stage beyond the list stops at its end: 1 + 2 + 4 = 7.
    mate.Transcend = 1000;
    EXPECT_DOUBLE_EQ(Total(Atk), 107);
    row.IsCamp = true;
    EXPECT_EQ(Total(Atk), 100);
}

TEST_F(Stats, AnOpponentUsesItsOwnResearchAndTeamHoweverOddItsRecord) {
    Row("Ev_witch").AbilityBuffInfoList = {{Atk, TargetType::AllyAll, 5}};
    profile.LabBattleBuffs = {Research(Atk, TargetType::AllyAll, 50)};
    // One slot has a hero without a table row and one has no hero at all; both are passed over.
    // That leaves 20 from research and 5 from the evolved witch.
    BattleManager::instance->otherPvPUserInfo = std::make_shared<PvPUserInfo>(PvPUserInfo{{
        .platformUserId = "rival",
        .pvpTeam = {"stranger", "absent", "witch"},
        .charList = {{.objectId = "stranger", .CharId = "no such row"},
                     {.objectId = "witch", .CharId = "Ev_witch", .Transcend = 99}},
        .labBattleBuffs = {Research(Atk, TargetType::AllyAll, 20), {}},
    }});
    EXPECT_DOUBLE_EQ(Total(Atk, "rival"), 125);
    EXPECT_DOUBLE_EQ(Total(Atk), 150);
}

TEST_F(Stats, ABattleRemembersTotalsUntilTheMemoIsEmptied) {
    const auto memo = Node::Create("Memo")->Add<BuffCacheManager>();
    EXPECT_EQ(Total(Atk), 100);
    row.Atk = 200;
    // Still the old total, because the memo answers before the row is read again.
    EXPECT_EQ(Total(Atk), 100);
    memo->StatUtils_Clear_GetTotalStat();
    EXPECT_EQ(Total(Atk), 200);

    hero.objectId = "None";
    // Would fill the memo if a hero with this id were remembered; the 300 below shows that it is
    // not.
    Total(Atk);
    row.Atk = 300;
    EXPECT_EQ(Total(Atk), 300);
}

TEST_F(Stats, PlayerWideBuffsFollowLevelSkillsAndStopAtTheirCaps) {
    const auto total = [](BuffType type) {
        return BuffUtils::GetTotalStatDetails(BuffTeamType::StageTeam, 10, type).total;
    };
    constants.MaxGameSpeed = 25;
    row.CharLvSkillBuffInfoList = {{GameSpeed, TargetType::User, 20}, {UserSkillTime, TargetType::User, 25}};
    EXPECT_EQ(total(GameSpeed), 10);
    hero.Level = 20;
    // Level 20 reaches the second trigger level and so opens both buffs: 10 * 1.2 = 12 for speed,
    // and 10 / 1.25 = 8 for the skill time.
    EXPECT_DOUBLE_EQ(total(GameSpeed), 12);
    EXPECT_DOUBLE_EQ(total(UserSkillTime), 8);
    hero.Enhance = 10;
    // The enhancement bonus lifts the 20 percent past the cap of 25, so 10 becomes 12.5.
    EXPECT_DOUBLE_EQ(total(GameSpeed), 12.5);
    EXPECT_EQ(BuffUtils::GetTotalStatDetails(BuffTeamType::PvPTeam, 10, GameSpeed).total, 10);
}

TEST_F(Stats, LowerOnTheFieldIsDrawnInFrontAndLanesComeRoundInTurn) {
    EXPECT_EQ(BattleUtils::GetCharSkeletonLayerWithPosY(-1), 4010);
    // Ten times the height is cut to a whole number and taken from 4000: 9.9 becomes 9, hence
    // 3991.
    EXPECT_EQ(BattleUtils::GetCharSkeletonLayerWithPosY(0.99f), 3991);
    const auto utils = Node::Create("Utils")->Add<BattleUtils>();
    utils->ShuffleCharLane();
    std::vector<int> lanes(6);
    for (int& lane : lanes) lane = utils->GetRandomCharLane();
    EXPECT_THAT(lanes, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
}

}  // namespace
}  // namespace velmora
