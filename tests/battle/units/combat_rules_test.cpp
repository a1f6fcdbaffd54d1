// The rules of combat against numbers worked by hand. No scene is involved.
#include <gmock/gmock.h>

#include "battle/units/built_in_skills.h"
#include "battle/units/bullet_paths.h"
#include "battle/units/damage_rules.h"
#include "battle/units/fighter_stats.h"
#include "battle/units/skill_utils.h"
#include "battle/units/targeting.h"
#include "player/gd_char.h"
#include "player/gd_user_info.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

using enum SkillType;

// Round numbers that the expected values below are worked from. The attack speeds are delays, so
// the "Max" of 0.25 is the smaller number and the "Min" of 6 the larger.
CommonConstants Constants() {
    CommonConstants constants;
    constants.CharTribeAdvantageDamageRate = 20;
    constants.ShieldDamageDecrease = 75;
    constants.MinCharMoveSpeed = 40;
    constants.MaxCharMoveSpeed = 400;
    constants.MaxCharAtkSpeed = 0.25f;
    constants.MinCharAtkSpeed = 6;
    constants.MaxCharEvadePercent = 50;
    constants.InitMeteoDamage = 1000;
    return constants;
}

// The original and the current values start out equal, and FixBasics runs only after both are
// filled.
FighterStats Stats() {
    FighterStats stats;
    stats.org = stats.curr = {.Atk = 100, .MoveSpeed = 100, .AtkDelay = 1, .CriDamage = 50, .Evade = 10, .CriAtk = 150};
    stats.FixBasics();
    return stats;
}

TEST(DamageRules, AttackValueOfABlow) {
    const CharStat attacker{.Atk = 100, .CriAtk = 150};
    // A plain blow ignores the percentage and the last factor, and a critical one takes CriAtk in
    // place of Atk.
    EXPECT_DOUBLE_EQ(BlowAtk(attacker, false, None, 0, 2), 100);
    EXPECT_DOUBLE_EQ(BlowAtk(attacker, true, None, 0, 2), 150);
    // A damage skill multiplies everything: 100 x 180% x 2 is 360, and the critical splash is 150
    // x 50% x 3 = 225. Blood is no damage skill, so its 200 changes nothing.
    EXPECT_DOUBLE_EQ(BlowAtk(attacker, false, Damage, 180, 2), 360);
    EXPECT_DOUBLE_EQ(BlowAtk(attacker, true, SplashDamage, 50, 3), 225);
    EXPECT_DOUBLE_EQ(BlowAtk(attacker, false, Blood, 200, 2), 100);

    // The bonus comes first and the reduction is taken from the result: 100 x 1.2 x 0.9 is 108.
    // With the flag off only the reduction remains.
    EXPECT_DOUBLE_EQ(TeamBuffedAtk(100, 20, true, 10), 108);
    EXPECT_DOUBLE_EQ(TeamBuffedAtk(100, 20, false, 10), 90);
}

TEST(DamageRules, DefenceByAttackTypeWithAFloorOfOne) {
    // For an attack of both types, half of the 50 is taken off, which leaves 75. A result of zero
    // or less becomes 1, but a remainder of 0.5 is kept as it is.
    const CharStat target{.PhyDef = 30, .MagDef = 50};
    const struct {
        double atk;
        AtkType type;
        float share;
        double damage;
    } cases[] = {{100, AtkType::Physical, 1, 70}, {100, AtkType::Magic, 1, 50}, {100, AtkType::Both, 0.5f, 75},
                 {30, AtkType::Physical, 1, 1},   {10, AtkType::Magic, 1, 1},   {30.5, AtkType::Physical, 1, 0.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(DamageAfterDefence(c.atk, c.type, target, c.share), c.damage) << c.atk;

    const CharStat piercer{.AtkPenetrateInAdventure = 0.25f, .AtkPenetrate = 0.5f};
    EXPECT_FLOAT_EQ(ExtractPenentrateDamageRate(piercer, true), 0.25f);
    EXPECT_FLOAT_EQ(ExtractPenentrateDamageRate(piercer, false), 0.5f);
    // The flag picks one of the two fields and there is no fallback: the adventure value is unset,
    // so the 2 in the other field is not used.
    EXPECT_FLOAT_EQ(ExtractPenentrateDamageRate({.AtkPenetrate = 2}, true), 0);
}

TEST(DamageRules, TribeBonusThenAdvantageThenShield) {
    const CharStat attacker{.Atk = 100, .AtkToDevildom = 30};
    // The advantage runs in a ring: Heaven beats Devil, Devil beats Middle and Middle beats
    // Heaven, each for 70 x 1.2 = 84. The 30 against devils is added before that factor. The
    // shield takes 75% off the physical blow, 120 down to 30, but nothing off one of both types.
    const struct {
        Tribe own;
        AtkType type;
        Tribe target;
        bool isShielded;
        double damage;
    } cases[] = {{Tribe::Heaven, AtkType::Physical, Tribe::Devil, false, 120},  // (70 + 30) x 1.2
                 {Tribe::Heaven, AtkType::Physical, Tribe::Devil, true, 30},
                 {Tribe::Heaven, AtkType::Both, Tribe::Devil, true, 120},
                 {Tribe::Middle, AtkType::Physical, Tribe::Devil, false, 100},
                 {Tribe::Middle, AtkType::Magic, Tribe::Heaven, false, 84},
                 {Tribe::Devil, AtkType::Magic, Tribe::Middle, false, 84},
                 {Tribe::Devil, AtkType::Magic, Tribe::Heaven, false, 70},
                 {Tribe::Devil, AtkType::Magic, Tribe::None, false, 70}};
    for (const auto& c : cases) {
        const CharInfo row{.Tribe = c.own, .AtkType = c.type};
        // The number printed on a failure is the case's place in the table.
        EXPECT_NEAR(FinalDamage(70, row, attacker, c.target, c.isShielded, Constants()), c.damage, 1e-9) << &c - cases;
    }
}

TEST(DamageRules, MeteorGrowsWithTheSquareOfItsLevel) {
    LabUserBuffInfo research{.BuffLv = 3};
    EXPECT_DOUBLE_EQ(MeteoDamage(Constants(), nullptr), 500);
    // Research without details counts as no research, and reading its value gives 0 instead of
    // reaching into an empty list.
    EXPECT_DOUBLE_EQ(MeteoDamage(Constants(), &research), 500) << "a research with no details";
    EXPECT_DOUBLE_EQ(FirstDetailValue(&research), 0);
    research.LabBuff.LabBuffDetailsInfoList = {{.InitBuffValue = 10, .IncBuffValue = 5}};
    EXPECT_DOUBLE_EQ(MeteoDamage(Constants(), &research), 700);
    // Level 3 adds the increase twice: 10 + 2 x 5 is 20.
    EXPECT_DOUBLE_EQ(FirstDetailValue(&research), 20);
}

TEST(Targeting, NearestReachesAFifthFurtherAndPrefersWhoCameFirst) {
    // The order numbers differ from the places in the list, so the tests can tell sorting by
    // arrival from sorting by position.
    const FighterPlace side[] = {{.x = -4, .order = 3},
                                 {.x = 1, .order = 4, .isStealth = true},
                                 {.x = 2, .order = 0, .isCamp = true},
                                 {.x = 4, .order = 5},
                                 {.x = 4, .order = 2},
                                 {.x = 30, .order = 1}};
    const auto nearest = [&](float x, float range, bool includeCamps) {
        const FighterPlace* place = FindNearest(side, x, range, includeCamps);
        return place ? place->order : -1;
    };
    // The nearest of all, at 1, is in stealth and is passed over, so the camp at 2 is found.
    // Without camps three stand 4 away, and the lowest order, 2, wins the tie.
    EXPECT_EQ(nearest(0, 10, true), 0);
    EXPECT_EQ(nearest(0, 10, false), 2);
    EXPECT_EQ(nearest(-0.5f, 10, false), 3);
    // A range of 10 reaches 12. From 42 the fighter at 30 is exactly 12 away and still found, and
    // a tenth more loses it.
    EXPECT_EQ(nearest(42, 10, true), 1);
    EXPECT_EQ(nearest(42.1f, 10, true), -1);

    const auto within = [&](float x, float range, bool includeCamps) {
        std::vector<int> orders;
        for (const FighterPlace& place : FindWithin(side, x, range, includeCamps)) orders.push_back(place.order);
        return orders;
    };
    // The result comes in order of arrival and leaves out the one in stealth. Unlike the nearest
    // search this one does not stretch its range, or a range of 4 would find those standing at 4.
    EXPECT_THAT(within(0, 5, true), testing::ElementsAre(0, 2, 3, 5));
    EXPECT_THAT(within(0, 4, false), testing::IsEmpty()) << "its bound is excluded";
}

TEST(SkillRules, OnlyAHigherRankOfTheSameClassJoinsAnActiveEffect) {
    // An empty list takes anything. Equal rank is refused, as Fear on Fear shows, and so is
    // another class, as Stun on a shield. In the last case one active effect that can be outranked
    // is enough, although a shield stands beside it.
    const struct {
        std::vector<SkillType> active;
        SkillType arriving;
        bool isTaken;
    } cases[] = {{{}, Silence, true},           {{Silence}, Stun, true},        {{Stun}, Fear, false},
                 {{Fear}, Fear, false},         {{PhyShield}, Stun, false},     {{Invincible}, Reflect, false},
                 {{Reflect}, Invincible, true}, {{Silence}, Invincible, false}, {{MagShield, Curse}, Hold, true}};
    for (const auto& c : cases) {
        SkillApplyList list;
        for (const SkillType type : c.active)
            list.push_back({SkillUtils::GetSkillApplyType(type), {.SkillType = type}});
        EXPECT_EQ(SkillUtils::IsUsingPriorityCCSkill(list, c.arriving), c.isTaken) << &c - cases;
    }
}

TEST(SkillRules, ImmunityComesOnlyFromTheTranscendStagesReached) {
    // The first stage gives immunity to stun and the second to fear. An evolved hero at stage 1
    // has only the first, and one that has not evolved has neither.
    const CharInfo row{.TranscendBuffInfoList = {{{{BuffType::StunImmunity}}}, {{{BuffType::FearImmunity}}}}};
    EXPECT_TRUE(SkillUtils::IsTranscendAbilityIgnoreSkill(row, {.IsEvolve = true, .Transcend = 1}, Stun));
    EXPECT_FALSE(SkillUtils::IsTranscendAbilityIgnoreSkill(row, {.IsEvolve = true, .Transcend = 1}, Fear));
    EXPECT_FALSE(SkillUtils::IsTranscendAbilityIgnoreSkill(row, {.Transcend = 2}, Fear));
    // Stage 99 is far beyond the two in the row, so the search has to stop at the end of the list.
    EXPECT_FALSE(SkillUtils::IsTranscendAbilityIgnoreSkill(row, {.IsEvolve = true, .Transcend = 99}, Curse));
}

TEST(SkillRules, TheCampsSkillGrowsWithItsLevel) {
    for (const auto [level, items] : {std::pair{2, 0u}, {3, 2u}, {4, 3u}}) {
        EXPECT_EQ(CampSkill("camp", level, Constants()).SkillItemList.size(), items);
    }
}

TEST(FighterStats, ATimedChangeKeepsWithinTheLimitsAndGivesBackWhatItTook) {
    // Most changes are percentages of the original: 500% more speed would be 600 and stops at 400.
    // Attack speed shortens the delay, so 90 would give 0.1 and is held at 0.25, while -900 would
    // give 10 and is held at 6. Evade is added in points: 10 + 20 is 30.
    const struct {
        SkillType type;
        double value;
        double during;
    } cases[] = {{Atk, -25, 75},       {MoveSpeed, 500, 400}, {MoveSpeed, -90, 40}, {AtkSpeed, 50, 0.5},
                 {AtkSpeed, 90, 0.25}, {AtkSpeed, -900, 6},   {Evade, 20, 30},      {Evade, 70, 50}};
    for (const auto& c : cases) {
        FighterStats stats = Stats();
        const CharStatType stat = SkillUtils::StatOfSkill(c.type);
        const int ticket = stats.BeginChange({.SkillType = c.type, .SkillValue = c.value}, Constants());
        EXPECT_DOUBLE_EQ(stats.Get(stat), c.during) << &c - cases;
        // What is given back is the change that really took effect after the limits. Giving back
        // the amount asked for would miss the original in the limited cases.
        stats.EndChange(ticket, Constants());
        EXPECT_DOUBLE_EQ(stats.Get(stat), stats.GetOrg(stat)) << &c - cases;
    }
}

TEST(FighterStats, TheBoardsBonusKeepsRunningChangesOnTop) {
    FighterStats stats = Stats();
    stats.SetPuzzleBonus(0);
    EXPECT_DOUBLE_EQ(stats.curr.CriAtk, 200) << "the spawn-time critical stays in full";
    const int ticket = stats.BeginChange({.SkillType = Atk, .SkillValue = 200}, Constants());
    EXPECT_DOUBLE_EQ(stats.curr.Atk, 300);
    // The critical attack follows the changed attack: 300 and its 50% critical damage make 450.
    EXPECT_DOUBLE_EQ(stats.curr.CriAtk, 450);
    stats.SetPuzzleBonus(10);
    // The board's 10 is added beside the running change and not multiplied by it, which would give
    // 330. It stays when the change ends.
    EXPECT_DOUBLE_EQ(stats.curr.Atk, 310);
    stats.EndChange(ticket, Constants());
    EXPECT_DOUBLE_EQ(stats.curr.Atk, 110);
}

TEST(BulletPaths, AHomingBombSlowsHoversAndKeepsWithinItsRange) {
    EXPECT_FLOAT_EQ(SmartBombX(10, 10, 1, 20, 25, 0.1f), 20);
    EXPECT_FLOAT_EQ(SmartBombX(10, 10, 1, 6, 25, 0.1f), 10);
    EXPECT_FLOAT_EQ(SmartBombX(10, 10, -1, -1, 25, 0.1f), 2.5f);
    // The bomb may go no further than 25 from 10, so -15 is the limit on this side. The step of
    // 7.5 seen in the line above would carry it to -19.5.
    EXPECT_FLOAT_EQ(SmartBombX(-12, 10, -1, -1, 25, 0.1f), -15);
}

TEST(BulletPaths, TheCampsLobRisesATenthOfItsLengthAndBurstsOverTheGround) {
    const TweenMissileArc arc({0, 31, 0}, 20, 1);
    float top = 0;
    for (float t = 0; t < arc.reachTime; t += 0.01f) top = std::max(top, arc.At(t, 20).y);
    // A tenth of the length 20 is 2, and the rise comes out a quarter higher, so the top is near
    // 33.5.
    EXPECT_NEAR(top, 31 + 2 * 1.25f, 0.01f) << "it falls slower than it rises";
    EXPECT_GT(arc.At(arc.reachTime, 20).y, 15);
    // Even a start this low gets a positive flight time, so the shot still ends.
    EXPECT_FLOAT_EQ(TweenMissileArc({0, 5, 0}, 20, 1).reachTime, 0.3f) << "it starts below the ground";
}

TEST(BulletPaths, TheCampsLobComesDownBesideItsTargetInTheSameBattleTimeAtEverySpeed) {
    for (const float distance : {4.0f, 30.0f, 72.0f, 300.0f}) {
        const TweenMissileArc atOne({0, 31, 0}, distance, 1);
        for (const float speed : {1.3f, 2.5f, 3.0f, 3.125f}) {
            SCOPED_TRACE(testing::Message() << distance << " away at speed " << speed);
            const TweenMissileArc arc({0, 31, 0}, distance, speed);
            // The target has moved on by 3 since the shot. The lob ends 5 short of where it is
            // now: distance + 3 - 5.
            EXPECT_FLOAT_EQ(arc.At(arc.reachTime, distance + 3).x, distance - 2) << "it follows its target";
            // Asking for twice the flight time gives the end point, so a long frame cannot carry
            // the shot past its target.
            EXPECT_FLOAT_EQ(arc.At(arc.reachTime * 2, distance).x, distance - 5);
            // Dividing by the arc's speed gives real seconds, and the battle's speed turns them
            // into battle seconds. Above speed 3 the real time stops shrinking, so at 3.125 the
            // flight takes 3.125 / 3 times as much battle time.
            const float battleSeconds = arc.reachTime / arc.speed * speed;
            EXPECT_NEAR(battleSeconds, atOne.reachTime / atOne.speed * std::max(1.0f, speed / 3), 1e-5f)
                << "it never flies faster than at speed 3";
        }
    }
}

}  // namespace
}  // namespace velmora
