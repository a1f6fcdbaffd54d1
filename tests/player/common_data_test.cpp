/*
 * Drives the shared game rules against loaded tables and a new player's data, from level caps and
 * hero draws to missions, achievements, red dots and label styles. The rules read and write global
 * singletons, so a test first shapes the live profile, hero list or table rows, then calls a rule
 * and checks its answer or the changed data. The order of calls within a test matters, because the
 * counts, marks and heroes left by one call are the start of the next.
 */
#include "player/common_data.h"

#include "core/names/my_sprites.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "player/red_dot_rules.h"
#include "support/tables_test.h"
#include "tables/achieve_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/daily_mission_table_p.h"
#include "tables/daily_shop_table.h"

namespace velmora {
namespace {

using namespace CommonData;
using testing::ElementsAre;

// The references bind once, at construction, to the very objects the rules use. Destroying the
// GameData node inside a test would leave them dangling.
class SharedRules : public test::TablesTest {
protected:
    GameData& data = *GameData::instance;
    GD_UserInfo& profile = data.userInfo;
    CommonConstants& constants = *CommonTable::instance;
};

TEST_F(SharedRules, TheLevelCapCountsEachBegunDifficultyFromStageOne) {
    constants.InitMaxLvUp = 30;
    constants.StageClearMaxLvUp = {2, 3, 4};
    // Each row holds the best easy, hard and hell stage and the cap. A difficulty at its first
    // stage (1, 201, 401) adds nothing, but once past it counts every stage before its best, from
    // 1. So 201, 202, 401 gives 30 + 200 * 2 + 201 * 3 = 1033, and hell at 402 gives 30 + 401 * 4
    // = 1634.
    const int cases[][4] = {{1, 201, 401, 30}, {21, 201, 401, 70}, {201, 202, 401, 1033}, {1, 201, 402, 1634}};
    for (const auto& [easy, hard, hell, cap] : cases) {
        std::tie(profile.BestStage_Easy, profile.BestStage_Hard, profile.BestStage_Hell) = std::tie(easy, hard, hell);
        EXPECT_EQ(GetMaxLevelByStage(), cap);
    }
}

TEST_F(SharedRules, ADrawFallsInTheBucketOfItsRoll) {
    for (uint64_t seed = 0; seed < 400; ++seed) {
        // The local generator has the same seed as the game's, so it foretells the roll. Weights
        // 50, 0, 30 give grade 1 for 0 to 49 and grade 3 for 50 to 79; 80 to 99 lie past their sum
        // and give 0.
        const int roll = RandomGenerator(seed).Range(0, 100);
        Random::Seed(seed);
        EXPECT_EQ(GetRandomGrade({50, 0, 30}, 1), roll < 50 ? 1 : roll < 80 ? 3 : 0) << roll;
    }
}

TEST_F(SharedRules, TheFirstCopyIsTheHeroAndLaterOnesAreSpares) {
    for (CharInfo& row : CharTable::instance->tableList) row.Grade = row.CharId == "owl" ? 6 : 1;
    EXPECT_EQ(CreateCharByGrade_ChestBox(6, 3).Count, 2);
    // The evolved form still counts as the same hero: all three new copies become spares, which
    // makes 2 + 3 = 5, and no second entry is added.
    data.charList.back().CharId = "Ev_owl";
    EXPECT_EQ(CreateCharByGrade_ChestBox(6, 3).Count, 3);
    EXPECT_EQ(data.charList.size(), 5u);
    EXPECT_EQ(data.GetGDCharFromObjectId("owl").Count, 5);
    EXPECT_EQ(data.GetGDCharFromObjectId("owl").CharId, "Ev_owl");
    EXPECT_THROW(CreateCharByGrade_ChestBox(5, 1), Error);
}

TEST_F(SharedRules, ACapsuleKeepsToTheChaptersReachedEvenAgainstItsGrade) {
    for (CharInfo& row : CharTable::instance->tableList) row.Chapter = row.CharId == "jelly" ? 1 : 2;
    EXPECT_EQ(CreateCharByGrade_Capsule(6, 1).CharId, "jelly");
    profile.BestStage_Hard = 221;
    EXPECT_EQ(CharTable::instance->GetCharInfo(CreateCharByGrade_Capsule(6, 1).CharId).Grade, 6);
}

TEST_F(SharedRules, AMissionCountsToItsTargetAndACollectedMarkLastsTheDay) {
    DailyMissionTable_P::instance->deilyMissionList = {{.MissionType = MissionType::StageClear, .MissionClearValue = 2},
                                                       {.MissionType = MissionType::ChestOpen, .MissionClearValue = 1}};
    CurrentDailyMission& today = profile.CurrentDailyMissionValue;
    // The third clear changes nothing at a target of 2, and AllClear rises once, for the finished
    // mission. CharLvUp has no mission in the list, so it stays 0.
    for (int clear = 0; clear < 3; ++clear) CheckClearDailyMission(MissionType::StageClear);
    CheckClearDailyMission(MissionType::CharLvUp);
    EXPECT_EQ(std::tuple(today.StageClear, today.AllClear, today.CharLvUp), std::tuple(2, 1, 0));

    today.StageClear = today.AllClear = -1;
    CheckClearDailyMission(MissionType::StageClear);
    CheckClearDailyMission(MissionType::ChestOpen);
    EXPECT_EQ(std::tuple(today.StageClear, today.AllClear, today.ChestOpen), std::tuple(-1, -1, 1));

    // From 1 March 2026 this lands on the same day and month a year later, so the reset has to
    // take the year into account.
    desktop->AdvanceClock(TimeSpan::FromDays(365));
    CheckClearDailyMission(MissionType::StageClear);
    EXPECT_EQ(std::tuple(today.StageClear, today.AllClear, today.ChestOpen), std::tuple(1, 0, 0));
    EXPECT_FALSE(CheckMissionDay());
}

TEST_F(SharedRules, AnAchievementIsRecordedOnceWhenItIsReached) {
    const std::vector<AchieveInfo>& goals = *AchieveTable::instance->GetGroup(20000);
    // One jump to the second goal's value records both goals that it passes.
    CheckClearAchieve(AchieveType::CharAccu, ToInt(goals[1].AchieveClearValue));
    CheckClearAchieve(AchieveType::CharAccu, 0);
    EXPECT_THAT(profile.GetPlatformAchieveList,
                ElementsAre(std::to_string(goals[0].AchieveId), std::to_string(goals[1].AchieveId)));

    profile.BestStage_Easy = ToInt(AchieveTable::instance->GetGroup(10000)->front().AchieveClearValue);
    // The 1000 has no effect here: progress comes from the best stage, so just the first goal is
    // added.
    CheckClearAchieve(AchieveType::StageClearAccu, 1000);
    EXPECT_EQ(profile.GetPlatformAchieveList.size(), 3u);
}

TEST_F(SharedRules, RedDotsShowOnlyWhatCanBeDoneNow) {
    EXPECT_FALSE(CanEnhanceAnyHero());
    data.charList[1].Count = 100'000;
    EXPECT_TRUE(CanEnhanceAnyHero());
    data.charList[1].Enhance = constants.CharMaxEnhanceGrade[0];
    EXPECT_FALSE(CanEnhanceAnyHero());

    EXPECT_TRUE(HasDailyRewardWaiting());
    profile.GetDailyRewardItemList = profile.AvailableDailyRewardItemList;
    EXPECT_FALSE(HasDailyRewardWaiting());

    profile.HaveChestCnt.NormalMasteryChestCnt = 1;
    EXPECT_FALSE(HoldsHeroChest());
    profile.HaveChestCnt.LegendCharChestCnt = 1;
    EXPECT_TRUE(HoldsHeroChest());

    DailyShopTable::instance->dailyShopList = {{{.LimitedCount = 2}, "free", {}, "", 0, 1}};
    profile.BuyDailyShopItemList = {"free"};
    EXPECT_TRUE(HasFreeDailyOffer());
    profile.BuyDailyShopItemList.push_back("free");
    EXPECT_FALSE(HasFreeDailyOffer());

    PPManager::SetUserGotAdRewardCount(constants.AdCashBonusCount[0]);
    EXPECT_TRUE(HasAdBonusWaiting());
    // The list holds positions in AdCashBonusCount, so 0 marks the first bonus as collected.
    PPManager::SetUserGotAdCashRewardList({0});
    EXPECT_FALSE(HasAdBonusWaiting());
}

TEST_F(SharedRules, AStyleWithoutAnOutlineColourKeepsTheLabelsOwn) {
    const Ref<Label> label = Node::Create("Label")->Add<Label>();
    ChangeLabel(label, LabelSize::Small, LabelType::Info, true);
    EXPECT_EQ(label->outlineWidth, 0);
    // Mana comes first to give the label an outline, which Title must then leave in place.
    ChangeLabel(label, LabelSize::Small, LabelType::Mana, true);
    ChangeLabel(label, LabelSize::Small, LabelType::Title, true);
    EXPECT_EQ(label->outlineWidth, 4);
    EXPECT_EQ(label->outlineColor, Color::FromRgba(0x070046FF));
    ChangeLabel(label, LabelSize::XLarge, LabelType::Point, false);
    EXPECT_EQ(std::tuple(label->FontSize(), label->outlineWidth), std::tuple(64, 0));
}

TEST_F(SharedRules, ADisabledLabelTakesTheCataloguesGreys) {
    const Ref<Label> label = Node::Create("Label")->Add<Label>();
    ChangeLabel(label, LabelSize::Normal, LabelType::Disable, true);
    EXPECT_EQ(label->color, MySprites::HexToColor(MySprites::color_label_disable));
    EXPECT_EQ(label->outlineColor, MySprites::HexToColor(MySprites::color_label_disable_s));
}

}  // namespace
}  // namespace velmora
