/*
 * Checks the upgrade and research arithmetic on hand-made values, with no game running. Check
 * builds the rules of grade 2 from one shared set of constants, passes them with each case to the
 * caller's lambda, and compares the refusal and the cost that come back. Several cases break two
 * conditions at once, and so fix which refusal wins.
 */
#include "heroes/hero_rules.h"

#include <gtest/gtest.h>

#include "battle/units/char_stat.h"
#include "heroes/research_rules.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

using enum UpgradeRefusal;

/// Only grade 2 has sensible values, so that a wrong index shows.
CommonConstants Constants() {
    CommonConstants constants;
    // Grades count from 1 and these lists from 0, so {0, 10} gives grade 2 a cap of 10.
    constants.CharMaxLvGrade = {0, 10};
    constants.EvolveMaxLvGrade = {0, 20};
    constants.TranscendMaxLvGrade1 = {0, 21};
    constants.TranscendMaxLvGrade2 = {0, 22};
    constants.TranscendMaxLvGrade3 = {0, 25};
    constants.InitCharLvUpGoldGrade = {0, 100};
    constants.IncCharLvUpGold = {0, 10};
    constants.CharMaxEnhanceGrade = {0, 12};
    constants.InitCharCountEnhance = {2, 2};
    constants.IncCharCountEnhance = {1, 1};
    constants.CharCountEnhanceUp = {0, 5};
    constants.EvolveEnhanceGrade = {0, 3};
    constants.EnhanceUpCashGrade = {0, 50};
    constants.CharMaxTranscendGrade = {0, 2};
    constants.TranscendEnhanceGrade1 = {0, 5};
    constants.TranscendEnhanceGrade2 = {0, 8};
    constants.TranscendEnhanceGrade3 = {0, 11};
    // Indexed by the transcend steps already taken, not by grade: the first step costs 60, the
    // third 80.
    constants.TranscendCashGrade2 = {60, 70, 80};
    constants.LvSkillTriggerCharLv = {10, 25, 30, 5};
    return constants;
}

struct Case {
    GD_Char hero;
    int balance;
    UpgradeRefusal refusal;
    int cost;
};

template <class Offer>
void Check(std::initializer_list<Case> cases, Offer offerFor) {
    const CommonConstants constants = Constants();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases.begin());
        const UpgradeOffer offer = offerFor(GradeRules(constants, 2), c);
        EXPECT_EQ(offer.refusal, c.refusal);
        EXPECT_EQ(offer.cost, c.cost);
    }
}

// The price is 100 + 10 * (level - 1), so level 9 costs 180 and 179 is one short. At the cap of 10
// an empty purse still reports Gold. Evolving lifts the cap to 20 and one transcend step to 21.
TEST(HeroRules, LevellingIsRefusedByTheStageThenByGoldThenByTheGrade) {
    constexpr int kStageCap = 22;
    Check({{{.Level = 1}, 100, None, 100},
           {{.Level = 9}, 179, Gold, 180},
           {{.Level = 10}, 0, Gold, 190},
           {{.Level = 10}, 999, AtCap, 190},
           {{.Level = 10, .IsEvolve = true}, 999, None, 190},
           {{.Level = 20, .IsEvolve = true}, 999, AtCap, 290},
           {{.Level = 20, .IsEvolve = true, .Transcend = 1}, 999, None, 290},
           {{.Level = 22}, 0, StageCap, 310}},
          [](GradeRules rules, const Case& c) { return rules.LevelUp(c.hero, kStageCap, c.balance); });
}

// The copies needed are 2 + enhance / 5 in whole numbers: 4 gives 2, 5 gives 3, 12 gives 4.
TEST(HeroRules, EnhancingIsRefusedByCopiesThenByTheCap) {
    Check({{{.Count = 2, .Enhance = 4}, 0, None, 2},
           {{.Count = 2, .Enhance = 5}, 0, Copies, 3},
           {{.Count = 0, .Enhance = 12}, 0, Copies, 4},
           {{.Count = 9, .Enhance = 12}, 0, AtCap, 4}},
          [](GradeRules rules, const Case& c) { return rules.Enhance(c.hero); });
    EXPECT_EQ(GradeRules(Constants(), 1).EnhanceCopies(7), 2) << "a step of 0 never raises the count";
}

// A hero that has already evolved is AtCap even with 0 gems, so that check comes before the price.
TEST(HeroRules, EvolvingIsRefusedByGemsThenByEnhancement) {
    Check({{{.Enhance = 3}, 50, None, 50},
           {{.Enhance = 0}, 49, Gems, 50},
           {{.Enhance = 2}, 50, Enhance, 50},
           {{.IsEvolve = true}, 0, AtCap, 50}},
          [](GradeRules rules, const Case& c) { return rules.Evolve(c.hero, c.balance); });
}

// The third case has the enhancement and has used up its steps, but is not evolved: it reports
// Enhance, so the form is tested before the cap. After three steps the price list has no entry
// left, and the cost is 0.
TEST(HeroRules, TranscendingIsRefusedByGemsThenByFormThenByTheCapThenByEnhancement) {
    Check({{{.IsEvolve = true, .Enhance = 5}, 60, None, 60},
           {{.Enhance = 0}, 59, Gems, 60},
           {{.Enhance = 12, .Transcend = 2}, 99, Enhance, 80},
           {{.IsEvolve = true, .Transcend = 2}, 99, AtCap, 80},
           {{.IsEvolve = true, .Enhance = 7, .Transcend = 1}, 99, Enhance, 70},
           {{.IsEvolve = true, .Enhance = 12, .Transcend = 3}, 0, AtCap, 0}},
          [](GradeRules rules, const Case& c) { return rules.Transcend(c.hero, c.balance); });
}

// The highest level cap is 25, so the skill at 30 ends the count after 10 and 25. The one at 5
// behind it is not counted, low as it is.
TEST(HeroRules, LevelSkillsEndAtTheFirstThatCannotBeReached) {
    EXPECT_EQ(GradeRules(Constants(), 2).ReachableLevelSkills(4), 2);
    EXPECT_EQ(GradeRules(Constants(), 2).ReachableLevelSkills(1), 1);
}

TEST(HeroRules, PowerTruncatesAndSurvivesNoAttackSpeed) {
    EXPECT_EQ(PowerOf({.Atk = 100, .Hp = 601, .AtkSpeed = 2}), 400);
    EXPECT_EQ(PowerOf({.Atk = 100, .Hp = 601, .AtkSpeed = 0}), 0);
    EXPECT_EQ(MeanPower(std::array{101, 100}), 100);
    // The sum of 4,000,000,000 does not fit a 32-bit int, so it has to be added up in a wider
    // type.
    EXPECT_EQ(MeanPower(std::array{2'000'000'000, 2'000'000'000}), 2'000'000'000);
    EXPECT_EQ(MeanPower({}), 0);
}

// 50.5 falls in the gap between 50 and 51. 100 fits both the band from 51 to 100 and the one from
// 100 to 200, and the later index is returned.
TEST(HeroRules, TheLastMatchingSpeedBandWins) {
    const std::vector min{0, 51, 100}, max{50, 100, 200};
    EXPECT_EQ(SpeedBand(50.5f, min, max), -1);
    EXPECT_EQ(SpeedBand(100, min, max), 2);
}

LabUserBuffInfo Research(BuffType type, double first, double step, int level) {
    return {{.LabBuffDetailsInfoList = {{type, TargetType::User, first, step}}}, level};
}

TEST(ResearchRules, PricesTruncate) {
    EXPECT_EQ(ResearchPrice({.InitUse = 150.7f, .IncUse = 9}, 0), 150);
    EXPECT_EQ(ResearchPrice({.InitUse = 100, .IncUse = 50.5f}, 3), 251);
}

// Plain values gain one step per level after the first: 5 + 2 * 2.5 = 10. The damage texts fit
// level * (level - 1) steps: 10 + 2 * 5 = 20 percent on top of 100 gives 120, and 10.4 + 6 * 5 =
// 40.4 percent is cut to 140.
TEST(ResearchRules, DamageGrowsFasterThanOtherValues) {
    CommonConstants constants;
    constants.InitPuzzleDamage = 100;
    constants.InitMeteoDamage = 50;
    EXPECT_EQ(ResearchAmountText(Research(BuffType::Atk, 5, 2.5, 2), constants), "7.5");
    EXPECT_EQ(ResearchAmountText(Research(BuffType::Atk, 5, 2.5, 3), constants), "10");
    EXPECT_EQ(ResearchAmountText(Research(BuffType::PuzzleDamageUp, 10, 5, 2), constants), "120");
    EXPECT_EQ(ResearchAmountText(Research(BuffType::PuzzleDamageUp, 10.4, 5, 3), constants), "140");
    EXPECT_EQ(ResearchAmountText(Research(BuffType::SplashDamage, 1, 1, 2), constants), "51.5");
}

// With both stages set to 10, the meteor opens on reaching 10 and the other spell only at 11.
TEST(ResearchRules, OnlyTheMeteorOpensBeforeItsStageIsCleared) {
    CommonConstants constants;
    constants.MeteoOpenStage = constants.InvincibleOpenStage = 10;
    EXPECT_FALSE(FindSpellResearch("spell_meteo_decrease", 9, constants)->isOpen);
    EXPECT_TRUE(FindSpellResearch("spell_meteo_decrease", 10, constants)->isOpen);
    EXPECT_FALSE(FindSpellResearch("spell_invincible_enhance", 10, constants)->isOpen);
    EXPECT_TRUE(FindSpellResearch("spell_invincible_enhance", 11, constants)->isOpen);
    EXPECT_FALSE(FindSpellResearch("spell_freeze_enhance", 99, constants));
}

}  // namespace
}  // namespace velmora
