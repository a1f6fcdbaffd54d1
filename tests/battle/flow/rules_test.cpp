/*
 * Checks the battle flow's plain rules with small hand-made inputs, without starting the game. The
 * tests call free functions or build a rule object, a profile or a statistics record on the spot,
 * so none shares state with another. Where a rule keeps state, as the resource reset, the
 * statistics and the momentum do, the order of the calls inside the test is part of what it
 * checks.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle/flow/battle_rules.h"
#include "battle/flow/battle_statistics.h"
#include "battle/flow/stage_progress.h"
#include "battle/flow/view_rules.h"
#include "engine/base/error.h"
#include "online/pvp_user_info.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BattleRules, ResourcesResetOnceInAHundredStagesAfterAHundredNetWins) {
    ResourceResetRule rule;
    const auto win = [&](int times) {
        while (times-- > 0) rule.CountResult(true);
    };
    // A hundred wins and one loss leave 99 net wins, so stage 150 is still refused. The next win
    // makes it 100.
    win(100);
    rule.CountResult(false);
    EXPECT_FALSE(rule.IsNeedResetResources(150));
    win(1);
    EXPECT_FALSE(rule.IsNeedResetResources(100));
    EXPECT_TRUE(rule.IsNeedResetResources(150));
    // The reset granted at 150 has used up the wins, so even a stage a hundred further on is
    // refused until a hundred more are counted.
    EXPECT_FALSE(rule.IsNeedResetResources(250));
    win(100);
    // The wins are there again, but 160 is too close to the last reset at 150. Stage 250 is a full
    // hundred on and passes.
    EXPECT_FALSE(rule.IsNeedResetResources(160));
    EXPECT_TRUE(rule.IsNeedResetResources(250));
}

TEST(BattleRules, SpawnWaitsFollowTheSpeedDownToHalfASecond) {
    // The wait is one second divided by the speed: 1 / 1.3 is 0.769, while 1 / 2.5 would be 0.4
    // and is raised to 0.5. A speed of zero gives a plain second instead of a division by zero.
    EXPECT_NEAR(SpawnCheckWait(1.3f), 0.769f, 0.001f);
    EXPECT_EQ(SpawnCheckWait(2.5f), 0.5f);
    EXPECT_EQ(SpawnCheckWait(0), 1);
    EXPECT_EQ(SpawnIntervalWait(10, 2.5f), 4);
    // 0.2 / 1.3 is about 0.15, so the same floor of half a second applies here.
    EXPECT_EQ(SpawnIntervalWait(0.2f, 1.3f), 0.5f);
}

TEST(BattleRules, SpellPricesClimbTheLadderAndStayAtItsTop) {
    const std::vector ladder{10, 20, 30};
    std::vector<int> prices;
    // Casts 3 and 4 lie past the end of the ladder and take its last price. An empty ladder has no
    // last price, so it throws.
    for (int cast = 0; cast < 5; ++cast) prices.push_back(SpellPrice(ladder, cast));
    EXPECT_THAT(prices, ElementsAre(10, 20, 30, 30, 30));
    EXPECT_THROW(SpellPrice({}, 0), Error);
}

TEST(BattleRules, ACooldownThatResearchHasUsedUpEndsAtOnce) {
    // The rate is the inverse of the cooldown, 1 / 20 here. Zero and negative cooldowns take a
    // large fixed rate, because the inverse would be infinite or run backwards.
    EXPECT_FLOAT_EQ(CooldownRate(20), 0.05f);
    EXPECT_EQ(CooldownRate(0), 1000);
    EXPECT_EQ(CooldownRate(-3), 1000);
}

TEST(BattleRules, AnOpponentsUnknownHeroesBecomeBlank) {
    PvPUserInfo opponent;
    // The team lists object ids, while the check wants the CharId behind them. "squire" passes
    // through "Ev_squire", "ghost" has no entry in charList at all, and "future" has one whose
    // CharId is unknown.
    opponent.pvpTeam = {"squire", "Blank", "ghost", "future"};
    opponent.charList = {{.objectId = "squire", .CharId = "Ev_squire"}, {.objectId = "future", .CharId = "future"}};
    BlankUnknownHeroes(opponent, [](const std::string& id) { return id == "Ev_squire"; });
    EXPECT_THAT(opponent.pvpTeam, ElementsAre("squire", "Blank", "Blank", "Blank"));
}

TEST(StageProgress, AWinAdvancesOnlyItsOwnDifficulty) {
    struct Case {
        const char* name;
        int stage, best;
        bool isLast;
        int next, newBest;
    };
    // The best stage rises only when the current one passes it, so a replay of 203 moves on to 204
    // and leaves 206 alone. At 450 the cap holds the stage, and a profile already past it is not
    // pulled back.
    for (const Case& c : {Case{"first clear", 205, 205, false, 206, 206}, Case{"replay", 203, 206, false, 204, 206},
                          Case{"last stage", 400, 400, true, 400, 400}, Case{"at the cap", 450, 450, false, 450, 450},
                          Case{"past the cap", 460, 470, false, 460, 470}}) {
        SCOPED_TRACE(c.name);
        GD_UserInfo profile;
        profile.CurrStage = c.stage;
        profile.BestStage_Hard = c.best;
        // The return value tells whether the best stage rose, not whether the current one moved.
        EXPECT_EQ(AdvanceStage(profile, DifficultyType::Hard, c.isLast, 450), c.newBest > c.best);
        EXPECT_EQ(profile.CurrStage, c.next);
        EXPECT_EQ(profile.CurrStage_Hard, c.next);
        EXPECT_EQ(profile.BestStage_Hard, c.newBest);
        EXPECT_EQ(profile.BestStage_Easy + profile.BestStage_Hell, 0);
    }
}

TEST(StageProgress, AStageToPlayPastTheLastIsRefused) {
    GD_UserInfo profile;
    profile.CurrStage = 50;
    // The last stage itself is still allowed.
    EXPECT_NO_THROW(CheckCurrStage(profile, 50));
    profile.CurrStage = 81;
    EXPECT_THAT([&] { CheckCurrStage(profile, 50); },
                testing::ThrowsMessage<Error>("currStage is invalid: 81 (MaxStage in res_data_0001.txt is 50)"));
}

TEST(StageProgress, AFirstClearBringsTheOpenSpellsThatAreNotOwned) {
    CommonConstants constants;
    constants.InvincibleOpenStage = 10;
    constants.FearOpenStage = 30;
    constants.HealOpenStage = 50;
    GD_UserInfo profile;
    // The first spell opens at 10, so stage 9 brings nothing.
    EXPECT_THAT(FirstSpellResearch(profile, constants, 9), IsEmpty());
    // Owning the enhance research alone is enough to leave out both fear entries. Heal opens at
    // exactly 50 and is included.
    profile.LabSpellBuffs.push_back({{.BuffId = "spell_fear_enhance"}, 1});
    EXPECT_THAT(FirstSpellResearch(profile, constants, 50),
                ElementsAre("spell_invincible_enhance", "spell_invincible_decrease", "spell_heal_enhance",
                            "spell_heal_decrease"));
}

TEST(BattleStatistics, StageAndPvPReportsSumIntoOneRecordForEachHero) {
    BattleStatistics statistics;
    // The PvP report for the same hero is added to the stage record, field by field, and the PvP
    // list stays empty.
    statistics.Add(BattleType::Stage, {"squire", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    statistics.Add(BattleType::PvP, {"squire", 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    statistics.Add(BattleType::Raid, {"witch", 1});
    const BattleStasInfo sum{"squire", 11, 22, 33, 44, 55, 66, 77, 88, 99, 110};
    ASSERT_EQ(statistics.stage.size(), 1);
    EXPECT_EQ(statistics.stage[0].RecordValues(), sum.RecordValues());
    EXPECT_THAT(statistics.pvp, IsEmpty());
    // The witch was reported for a raid only, yet asking for her stage totals still gives a record
    // with her id.
    EXPECT_EQ(statistics.Totals(BattleType::Stage, "witch").objectId, "witch");
}

TEST(BattleStatistics, ACountAtTheTopOfItsRangeStaysThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    BattleStatistics statistics;
    // One more kill would overflow the int, so the sum stops at the top. The negative count shows
    // that ordinary sums are untouched: -5 + 2 is -3.
    statistics.stage = {{.objectId = "squire", .unitKill = kTop, .evadeCount = -5}};
    statistics.Add(BattleType::Stage, {.objectId = "squire", .unitKill = 1, .evadeCount = 2});
    EXPECT_EQ(statistics.stage[0].unitKill, kTop);
    EXPECT_EQ(statistics.stage[0].evadeCount, -3);
}

TEST(ViewRules, TheViewStaysInsideItsBoundsOrRestsOnTheCentre) {
    // A half width of 60 leaves the centre between -10 + 60 = 50 and 190 - 60 = 130. A half width
    // of 101 needs 202 where only 200 exist, so the view rests at 72.
    EXPECT_EQ(ClampView(-50, 60, {-10, 190}, 72), 50);
    EXPECT_EQ(ClampView(500, 60, {-10, 190}, 72), 130);
    EXPECT_EQ(ClampView(500, 101, {-10, 190}, 72), 72);
}

TEST(ViewRules, FollowingDoesNotDependOnTheFrameRate) {
    float x = 0;
    // Sixty steps of a sixtieth have to end where one step of a second ends. A fixed share per
    // frame would fail this.
    for (int frame = 0; frame < 60; ++frame) x = EaseTowards(x, 100, 1 / 60.0f);
    EXPECT_NEAR(x, EaseTowards(0, 100, 1), 0.01f);
    EXPECT_GT(x, 90);
    EXPECT_LT(x, 100);
}

TEST(ViewRules, OnlyAFastReleaseGlidesAndItNeverTurnsBack) {
    Momentum momentum;
    momentum.Release(8);
    EXPECT_FALSE(momentum.IsRunning());

    // A negative release speed moves x upwards. The glide has to end by itself within the sixty
    // frames.
    momentum.Release(-9.5f);
    float x = 0;
    for (int frame = 0; frame < 60 && momentum.IsRunning(); ++frame) {
        const float next = momentum.Advance(x, {-1000, 1000}, 1 / 60.0f);
        EXPECT_GE(next, x);
        x = next;
    }
    EXPECT_FALSE(momentum.IsRunning());
    EXPECT_NEAR(x, 40.5f, 0.01f);

    // This release heads downwards from 5 and meets the limit at 0, which ends the glide at once.
    momentum.Release(20);
    momentum.Advance(5, {0, 1000}, 1 / 60.0f);
    EXPECT_FALSE(momentum.IsRunning());
}

TEST(ViewRules, DecorCoversTheFieldWithAccentsAfterTheFirstAndFourthObject) {
    const std::vector<float> widths(5, 10);
    std::vector<std::pair<float, int>> accents;
    float lastObject = 0;
    // Five widths of 10 cover only 50, so the row starts again to reach 60. The accents follow the
    // objects at 0 and 30, and then the one at 50, which is the first of the second round.
    for (const DecorPiece& piece : LayOutDecor(widths, 2, 60)) {
        if (piece.isAccent) accents.emplace_back(piece.x, piece.index);
        if (!piece.isAccent) lastObject = piece.x;
    }
    EXPECT_EQ(lastObject, 60);
    EXPECT_THAT(accents, ElementsAre(std::pair(10, 0), std::pair(40, 1), std::pair(60, 1)));
    // Without accents the objects stand at 0, 10 and so on up to 60, which makes seven.
    EXPECT_EQ(LayOutDecor(widths, 0, 60).size(), 7);
    EXPECT_THAT(LayOutDecor({}, 2, 60), IsEmpty());
}

}  // namespace
}  // namespace velmora
