/*
 * Checks the lobby's rules straight on the player's profile and the loaded tables, without opening
 * a window. A test sets fields of the profile, calls a rule and compares its answer or what it
 * wrote back. The profile is the one that GameData holds, so rules that take it as an argument and
 * GrantReward, which finds it by itself, work on the same data. The daily tests repeat one cycle:
 * list the claimable days, claim them, let a day pass.
 */
#include <algorithm>

#include "engine/base/json.h"
#include "lobby/daily_rules.h"
#include "lobby/mission_rules.h"
#include "lobby/reward_icon.h"
#include "lobby/stage_rules.h"
#include "player/game_data.h"
#include "player/gold_scale.h"
#include "support/tables_test.h"
#include "tables/achieve_table.h"
#include "tables/chapter_reward_table.h"
#include "tables/common_table.h"
#include "tables/daily_reward_table.h"
#include "tables/stage_table.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LobbyRulesTest : public test::TablesTest {
protected:
    std::vector<DailyRewardInfo> Board() const {
        return DailyRewardTable::instance->GetDailyRewardListFromRewardSet(profile.CurrentDailyRewardSet);
    }
    std::vector<int> ClaimableDays() const {
        std::vector<int> days;
        for (const DailyRewardInfo& row : Board()) {
            if (IsDailyRewardClaimable(profile, row)) days.push_back(row.Day);
        }
        return days;
    }
    void ClaimAll() {
        const auto board = Board();
        // The board is copied before the first claim, because claiming a set's last day moves
        // CurrentDailyRewardSet on and Board() would then return the next set's rows. The rows
        // must stand in day order from 1, since day 3 is read from index 2.
        for (const int day : ClaimableDays()) RecordDailyClaim(profile, board[day - 1]);
    }

    GD_UserInfo& profile = GameData::instance->userInfo;
};

TEST_F(LobbyRulesTest, AHeroRewardKeepsItsFirstCopyAsTheHero) {
    const auto spareCopies = [] { return GameData::instance->GetGDCharFromObjectId("jelly").Count; };
    // One of the three copies becomes the hero and two are spare. The second grant adds all three,
    // so 2 + 3 = 5, and returns false because the hero is already there.
    EXPECT_TRUE(GrantReward(RewardOf(RewardType::CharId, "jelly", 3)));
    EXPECT_EQ(spareCopies(), 2);
    EXPECT_FALSE(GrantReward(RewardOf(RewardType::CharId, "jelly", 3)));
    EXPECT_EQ(spareCopies(), 5);
}

TEST_F(LobbyRulesTest, RewardsReachTheirBalanceAndOnlyGoldIsScaled) {
    profile.Gold = 0;
    for (const RewardType type : {RewardType::Gold, RewardType::Cash, RewardType::EpicCharChest, RewardType::Soul}) {
        GrantReward(WithGoldScale(RewardOf(type, "5", 1)));
    }
    // With a scale of 1 the next check could not tell scaled gold from plain gold.
    ASSERT_GT(GoldScale(profile), 1);
    EXPECT_EQ(profile.Gold, 5 * GoldScale(profile));
    EXPECT_EQ(profile.FreeCash, 5);
    EXPECT_EQ(profile.Cash, 0);
    EXPECT_EQ(profile.HaveChestCnt.EpicCharChestCnt, 5);
    EXPECT_EQ(RewardAmountText({RewardType::Gold, 9999, {}}, true), "9999");
    EXPECT_EQ(RewardAmountText({RewardType::Gold, 12000, {}}, true), "12K");
}

// The tables are held to these types, so each must bring something.
TEST_F(LobbyRulesTest, EveryAmountThatTheTablesMayGiveReachesABalance) {
    for (const RewardType type : kGrantedAmounts) {
        const std::string before = ToJson(profile);
        GrantReward(RewardOf(type, "2", 1));
        EXPECT_NE(ToJson(profile), before) << EnumName(type);
    }
}

TEST_F(LobbyRulesTest, EachVisitingDayUnlocksOneRewardAndTheLastSetIsFollowedByTheFirst) {
    const int sets = DailyRewardTable::instance->GetLastRewardSet();
    // Runs one visit past the last set to see the wrap to set 1. With seven days to a set, visit 6
    // expects set 1 and day 7, and visit 7 expects set 2 and day 1.
    for (int visit = 0; visit <= sets * kDaysPerSet; ++visit) {
        EXPECT_EQ(profile.CurrentDailyRewardSet, visit / kDaysPerSet % sets + 1);
        EXPECT_THAT(ClaimableDays(), ElementsAre(visit % kDaysPerSet + 1));
        ClaimAll();
        EXPECT_THAT(ClaimableDays(), IsEmpty());
        AdvanceRewardDay(profile);
    }
}

TEST_F(LobbyRulesTest, AnUnfinishedSetWaitsAndItsLastClaimStartsTheNext) {
    ClaimAll();
    // Nine days pass where six are left in the set. The surplus is not carried over: once days 2
    // to 7 are claimed, only day 1 of set 2 is open.
    for (int day = 0; day < 9; ++day) AdvanceRewardDay(profile);
    EXPECT_EQ(profile.CurrentWeekDay, 10000);
    EXPECT_THAT(ClaimableDays(), ElementsAre(2, 3, 4, 5, 6, 7));
    ClaimAll();
    EXPECT_EQ(profile.CurrentDailyRewardSet, 2);
    EXPECT_THAT(ClaimableDays(), ElementsAre(1));
    EXPECT_EQ(RewardsOf(Board()[0]).size(), 1u) << "the padding is no reward";
}

TEST_F(LobbyRulesTest, TheGiftCoolsDownInWholeSeconds) {
    const DateTime claimed(2026, 3, 1, 9);
    profile.GiftTime = claimed.ToString();
    EXPECT_EQ(GiftSecondsLeft(profile, claimed.AddSeconds(0.9), 3600), 3600);
    EXPECT_EQ(GiftSecondsLeft(profile, claimed.AddSeconds(3599), 3600), 1);
    EXPECT_EQ(GiftSecondsLeft(profile, claimed.AddDays(1), 3600), 0);
    profile.GiftTime = "not a date";
    EXPECT_EQ(GiftSecondsLeft(profile, claimed, 3600), 0);
}

TEST_F(LobbyRulesTest, GoalsAreListedClaimableThenNearestThenTaken) {
    // The goals differ, so each names its entry. 7 of 3 is claimable; 8 of 10 and 0 of 2 both lack
    // two, and the one further along comes first; 0 of 2 goes before 0 of 9; the taken 5 comes
    // last.
    std::vector<GoalProgress> goals = {{5, 5, true}, {0, 9}, {0, 2}, {8, 10}, {7, 3}};
    std::ranges::sort(goals, IsListedBefore);
    std::vector<int> order;
    for (const GoalProgress& each : goals) order.push_back(each.goal);
    EXPECT_THAT(order, ElementsAre(3, 10, 2, 9, 5));
}

TEST_F(LobbyRulesTest, AGroupOfAchievementsIsClaimedStepByStepAndEndsOnItsLast) {
    const AchieveGroup& group = AchieveTable::instance->tableList.front();
    profile.BestStage_Easy = 200;
    for (const AchieveInfo& step : group.AchieveInfoList) {
        EXPECT_EQ(CurrentStep(profile, group).AchieveId, step.AchieveId);
        EXPECT_TRUE(ProgressOf(profile, step).IsClaimable());
        MarkTaken(profile, step);
    }
    EXPECT_EQ(CurrentStep(profile, group).AchieveId, group.AchieveInfoList.back().AchieveId);
    EXPECT_FALSE(ProgressOf(profile, CurrentStep(profile, group)).IsClaimable());
}

TEST_F(LobbyRulesTest, StagesAndDifficultiesOpenOnlyUpToTheBestStage) {
    // Reaching the opening stage is not enough: the best stage must lie beyond it.
    profile.BestStage_Easy = CommonTable::instance->StageDifficultyOpen[0];
    EXPECT_FALSE(IsDifficultyOpen(profile, DifficultyType::Hard));
    ++profile.BestStage_Easy;
    EXPECT_TRUE(IsDifficultyOpen(profile, DifficultyType::Hard));
    EXPECT_FALSE(IsDifficultyOpen(profile, DifficultyType::Hell));

    for (const auto& [stage, isOpen] : {std::pair{0, false}, {200, false}, {201, true}, {202, false}, {601, false}}) {
        EXPECT_EQ(IsStageOpen(profile, DifficultyType::Hard, stage), isOpen) << stage;
    }
}

TEST_F(LobbyRulesTest, AnEarlierChaptersStarRewardIsPointedAtFirst) {
    for (const int chapter : {2, 6}) profile.ClearStageInfoList.push_back({"", chapter, 20, DifficultyType::Easy});
    EXPECT_EQ(OtherChapterWithStarReward(profile, 4, DifficultyType::Easy), 2);
    EXPECT_EQ(OtherChapterWithStarReward(profile, 2, DifficultyType::Easy), 6);
    EXPECT_EQ(OtherChapterWithStarReward(profile, 4, DifficultyType::Hard), 0);
    const auto rewards = ChapterRewardTable::instance->GetChapterRewardInfoByChapter(2, DifficultyType::Easy);
    // With its first reward taken, chapter 2 has nothing more to give for this record, so the
    // search moves on to chapter 6.
    profile.GetChapterRewardList.push_back(rewards[0].ChapterRewardId);
    EXPECT_EQ(OtherChapterWithStarReward(profile, 4, DifficultyType::Easy), 6);
}

TEST_F(LobbyRulesTest, AnEnemyStaysNewUntilItsCardIsOpenedAndNeverAgain) {
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(1);
    EXPECT_EQ(RegisterNewEnemies(profile, stage).size(), 1u);
    EXPECT_EQ(RegisterNewEnemies(profile, stage).size(), 1u);
    // Emptying the list stands for opening the card. The enemy must still count as met, so the
    // profile has to remember it apart from NewEnemyList.
    profile.NewEnemyList.clear();
    EXPECT_THAT(RegisterNewEnemies(profile, stage), IsEmpty());
}

}  // namespace

}  // namespace velmora
