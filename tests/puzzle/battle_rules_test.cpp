/*
 * Checks the battle's arithmetic with tables, heroes and records built here, so that the expected
 * numbers can be worked out by hand. The clock and the opponent keep a state from call to call, so
 * their calls must stay in the order written.
 */
#include <gmock/gmock.h>

#include "online/pvp_user_info.h"
#include "player/ally_buff_info.h"
#include "puzzle/battle_clock.h"
#include "puzzle/match_yields.h"
#include "puzzle/pvp_opponent.h"
#include "puzzle/summon_cost.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"

namespace velmora::test {
namespace {

using enum PuzzlePointType;

CommonConstants Constants() {
    CommonConstants table;
    table.InitPuzzleMPGet = 12, table.IncPuzzleMPGet = 6;
    table.InitPuzzleAtkGet = 2, table.IncPuzzleAtkGet = 1;
    table.InitPuzzleMPSPGet = 5, table.IncPuzzleMPSPGet = 3;
    table.InitPuzzleSPGet = 8, table.IncPuzzleSPGet = 4;
    table.InitComboPuzzle = 2, table.IncComboPuzzle = 3;
    table.InitPuzzleDamage = 40, table.IncPuzzleDamage = 50;
    return table;
}

/// Its abilities give 1 to itself and 10 to allies; each of its two transcend steps 100 and 1000.
CharInfo EvolvedRow(BuffType type, double scale = 1) {
    CharInfo row;
    row.IsEvolve = true;
    row.AbilityBuffInfoList = {
        {type, TargetType::Me, scale}, {type, TargetType::AllyAll, 10 * scale}, {BuffType::Hp, TargetType::Me, 7}};
    const TranscendBuffInfo step{{{type, TargetType::Me, 100 * scale}, {type, TargetType::AllyAll, 1000 * scale}}};
    row.TranscendBuffInfoList = {step, step};
    return row;
}

TEST(MatchYields, GrowWithTheLineAndTheComboButTheTeamsShareDoesNot) {
    // The combo multiplies the line's pay and the first bonus, by 1, then 2, then 2 + 3 = 5; the
    // second bonus is added afterwards. MPSP 3 at combo 3 with {1, 2} thus gives (5 + 1) * 5 + 2 =
    // 32. Atk pays nothing here, even with bonuses.
    const struct {
        PuzzleMatchInfo match;
        int combo;
        YieldBonus bonus;
        double pay;
    } cases[] = {
        {{MP, 3}, 1, {}, 12}, {{MP, 5}, 1, {3, 0.5}, 27.5}, {{SP, 6}, 1, {}, 20},
        {{AP, 4}, 2, {}, 6},  {{MPSP, 3}, 3, {1, 2}, 32},   {{Atk, 3}, 1, {1, 2}, 0},
    };
    for (const auto& [match, combo, bonus, pay] : cases) EXPECT_EQ(MatchYield(Constants(), match, combo, bonus), pay);
}

TEST(MatchYields, DamageGrowsByPercentAndItsResearchByTheSquareOfTheLevel) {
    LabUserBuffInfo research{.BuffLv = 3};
    research.LabBuff.LabBuffDetailsInfoList = {{.InitBuffValue = 20, .IncBuffValue = 5}};
    // One block beyond three adds 50 percent, so 40 becomes 60. In the next check combo 2 doubles
    // 40 to 80, and the research adds 20 + 5 * 2 * 2 = 40, where 2 is the level less one.
    EXPECT_EQ(PuzzleDamage(Constants(), 4, 1, nullptr), 60);
    EXPECT_EQ(PuzzleDamage(Constants(), 3, 2, &research), 120);
}

TEST(MatchYields, AnEvolvedHeroAddsAllItsAbilitiesAndItsOwnTranscendSteps) {
    CharInfo row = EvolvedRow(BuffType::PuzzleMpUp);
    // Abilities count for the hero and for allies alike, 1 + 10, but a step adds just its own 100.
    // Asking for 3 steps still gives 211, as the row has two.
    EXPECT_EQ(HeroPuzzleBuff(row, 1, BuffType::PuzzleMpUp), 111);
    EXPECT_EQ(HeroPuzzleBuff(row, 3, BuffType::PuzzleMpUp), 211);
    row.IsEvolve = false;
    EXPECT_EQ(HeroPuzzleBuff(row, 1, BuffType::PuzzleMpUp), 0);
}

TEST(SummonCost, FallsByTheTeamsAndTheHerosOwnPercentUpToTheCap) {
    CharInfo row = EvolvedRow(BuffType::CharMp, 0.25);
    row.MP = 150;
    const AllyBuffInfo team{.evolveBuffInfoList = {{BuffType::CharMp, TargetType::AllyAll, 10}}};
    EXPECT_EQ(SummonCost({}, row, team, 40), 135);
    // Once evolved, the hero's own 0.25 joins the team's 10 percent: 150 * 0.8975 = 134.6, cut to
    // 134. One step adds 25, so 150 * 0.6475 gives 97; two would make 60.25 percent, which the cap
    // holds at 40.
    EXPECT_EQ(SummonCost({.IsEvolve = true}, row, team, 40), 134);
    EXPECT_EQ(SummonCost({.IsEvolve = true, .Transcend = 1}, row, team, 40), 97);
    EXPECT_EQ(SummonCost({.IsEvolve = true, .Transcend = 2}, row, team, 40), 90);
}

TEST(BattleClock, GoesOnFromWhereItWasWhenTheSpeedChanges) {
    BattleClock clock(1.25f);
    EXPECT_EQ(clock.Read(8'000, 1.25f), 10);
    // The new speed must not touch the 10 seconds already counted, since 8 * 2.5 would give 20.
    // The next 4 seconds add 4 * 2.5 = 10.
    EXPECT_EQ(clock.Read(8'000, 2.5f), 10);
    EXPECT_EQ(clock.Read(12'000, 2.5f), 20);
}

TEST(BattleClock, ALimitThatIsOnlyReachedCostsNoStar) {
    const int limits[] = {180, 300, 480};
    const std::pair<int, int> cases[] = {{180, 3}, {181, 2}, {300, 2}, {301, 1}, {481, 1}};
    for (const auto& [seconds, stars] : cases) EXPECT_EQ(StarsFor(seconds, limits), stars) << seconds;
}

// What the star rules tell is what the clock gives: a win at the told time earns the stars, one second later fewer.
TEST(BattleClock, TheLatestWinForEachStarIsWhereStarsForLosesIt) {
    constexpr int kBattleTime = 480;
    const std::vector<int> lists[] = {{}, {200}, {180, 300, 480}, {60, 120, 240}, {60, 600}, {10, 20, 30, 40}};
    for (const std::vector<int>& limits : lists) {
        for (int stars = 1; stars <= kMostStars; ++stars) {
            const int latest = LatestWinFor(stars, limits, kBattleTime);
            EXPECT_GE(StarsFor(latest, limits).value_or(0), stars) << stars << " of " << limits.size();
            // Where the battle's end is the bound, there is no later win to compare with.
            if (latest < kBattleTime) EXPECT_LT(StarsFor(latest + 1, limits).value_or(0), stars) << stars;
        }
    }
    EXPECT_EQ(LatestWinFor(1, std::vector{180, 300, 480}, 400), 400);
}

TEST(PvPOpponent, WaitsAtEachHeroUntilItCanPayAndSpendsATurnOnABlank) {
    PvPUserInfo record{{.pvpTeam = {"a", "Blank", "b"}, .charList = {{.objectId = "b"}, {.objectId = "a"}}}};
    const auto costOf = [](const GD_Char& hero) { return hero.objectId == "a" ? 45 : 20; };
    PvPOpponent opponent;
    float mana = 0;
    std::string summons;
    // With 10 mana a turn, a is paid at 50 and leaves 5; the blank turn brings 15 and the next one
    // 25, enough for b. The second a comes at exactly 45, so equality is enough, and the last
    // blank turn leaves 10.
    for (int turn = 0; turn < 12; ++turn) {
        const GD_Char* hero = opponent.TakeTurn(record, mana, 10, costOf).summon;
        summons += hero ? hero->objectId : "-";
    }
    EXPECT_EQ(summons, "----a-b---a-");
    EXPECT_EQ(mana, 10);

    record.charList.clear();
    EXPECT_TRUE(opponent.TakeTurn(record, mana, 10, costOf).isStalled);
}

}  // namespace
}  // namespace velmora::test
