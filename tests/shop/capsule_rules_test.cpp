/*
 * Checks the capsule rules as plain functions: the grade chances, the money roll and the placing
 * of the cards. No game is started; the first two tests fill in a CommonConstants of their own, so
 * changes to the real tables cannot break them.
 */
#include "shop/capsule_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "tables/rows/common_constants.h"

namespace velmora {

namespace {

using testing::ElementsAre;

TEST(CapsuleRulesTest, TheLegendsShareGoesToTheFirstGradeWhileNoneCanBeHad) {
    CommonConstants constants;
    constants.URareCapsuleGetCharGrade = {5, 70, 25};
    EXPECT_THAT(CapsuleHeroChances(constants, CapsuleType_P::URare, true), ElementsAre(5, 70, 25));
    // The 25 of the last grade moves to the first, 5 + 25 = 30, so the sum stays 100.
    EXPECT_THAT(CapsuleHeroChances(constants, CapsuleType_P::URare, false), ElementsAre(30, 70, 0));
    EXPECT_THAT(CapsuleHeroChances(constants, CapsuleType_P::None, false), ElementsAre(100));
}

TEST(CapsuleRulesTest, MoneyComesFromTheRangeOfItsGradeAndDifficultyWithoutTheMaximum) {
    CommonConstants constants;
    constants.MinStageHardCapsuleGetCash = {1, 10};
    constants.MaxStageHardCapsuleGetCash = {2, 12};
    const auto roll = [&](CapsuleType_P grade) {
        return RollCapsuleMoney(constants, RewardType::Cash, grade, DifficultyType::Hard);
    };
    std::set<int> amounts;
    for (int each = 0; each < 100; ++each) amounts.insert(roll(CapsuleType_P::Rare));
    // Rare reads the second entry of each list, 10 and 12, and the upper bound is left out.
    EXPECT_THAT(amounts, ElementsAre(10, 11));
    EXPECT_EQ(roll(CapsuleType_P::URare), 0);
}

TEST(CapsuleRulesTest, AnyNumberOfCardsFitsThePageWithoutOverlapping) {
    EXPECT_EQ(CapsuleLayout(2).Place(0), Vec2(-165, 0));
    // Cards lie 330 apart around the centre: two at -165 and 165, five from -660 to 660.
    EXPECT_EQ(CapsuleLayout(5).Place(4), Vec2(660, 0));
    EXPECT_EQ(CapsuleLayout(5).Scale(), 1);
    for (int count = 1; count <= 40; ++count) {
        const CapsuleLayout layout(count);
        for (int card = 0; card < count; ++card) {
            const Rect cell = Rect::Around(layout.Place(card), CapsuleLayout::kCell);
            // Places are unscaled, so the page is divided by the scale instead; the extra 1
            // absorbs rounding.
            EXPECT_TRUE(Rect::Around({0, 0}, (CapsuleLayout::kPage + 1.0f) / layout.Scale()).Intersection(cell) ==
                        cell);
            for (int other = 0; other < card; ++other) {
                EXPECT_FALSE(cell.Overlaps(Rect::Around(layout.Place(other), CapsuleLayout::kCell)));
            }
        }
    }
}

}  // namespace

}  // namespace velmora
