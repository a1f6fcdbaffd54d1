// Fighters on the field: blows, lasting effects, spells, pausing and death.
#include "battle/flow/battle_manager.h"
#include "battle/units/arena_test.h"
#include "battle/units/built_in_skills.h"
#include "battle/units/skill_utils.h"
#include "engine/pool/pool.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/progress_bar.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/skill_table.h"

namespace velmora::test {
namespace {

using enum SkillType;
using testing::ElementsAre;
using testing::IsEmpty;

// The helpers act on a fighter directly, without a swing or a cast, so a test can read the result
// at once. Setting a chance such as Evade to -1 or 100 takes luck out of a case.
class FighterTest : public ArenaTest {
protected:
    static void Afflict(Ref<CharBase> target, SkillType type, double seconds, std::string_view picture = "None",
                        double value = 0) {
        target->OnContinueSkill(target, SelfItem(type, picture, seconds, value));
    }
    // The blow carries Atk alone, so whatever reduces or dodges it comes from the target's own
    // stats. It lands whatever the distance between the two.
    static void Hit(Ref<CharBase> attacker, Ref<CharBase> target, double atk, SkillType type = None, double value = 0) {
        target->OnHit({attacker, attacker->charInfo(), {.Atk = atk}, "None", attacker->Position(), type, value});
    }
    static bool Has(Ref<CharBase> fighter, SkillType type) {
        return SkillUtils::IsUsingSkill(fighter->skillApplyInfoList(), type);
    }
    /// How far it gets in that time.
    static float Advance(Ref<CharBase> fighter, double seconds) {
        // Signed: the player's fighters advance towards larger x and enemies towards smaller,
        // hence the negative expectations for enemies.
        const float from = fighter->Position().x;
        Wait(seconds);
        return fighter->Position().x - from;
    }
    static CharInfo Row(std::string_view charId) { return CharTable::instance->GetCharInfo(charId); }
};

TEST_F(FighterTest, WhatEachKindOfFighterAddsToItsStatsAtSpawn) {
    const auto spawn = [](bool isUnit, std::string_view charId, const std::string& owner) {
        Spawn(isUnit, charId, 0);
        const GD_Char record{.objectId = "None", .Level = 1};
        return Field().SpawnChar(isUnit, record, Row(charId), Vec3(0), false, 50, 20, 1, owner, false)->currCharStat();
    };
    const CharInfo goblin = Row("E_goblin"), camp = Row("camp");
    // With both flags up the player's goblin gets three times its Atk, not five or fifteen, and
    // the enemy's gets neither. The fivefold flag shows in spell damage instead.
    Field().IsUnitAtkPower3X = Field().IsUnitAtkPower5X = true;
    EXPECT_DOUBLE_EQ(spawn(false, "E_goblin", "StageEnemy").Hp, goblin.Hp * 1.5);
    EXPECT_DOUBLE_EQ(spawn(false, "E_goblin", "StageEnemy").Atk, goblin.Atk * 1.2);
    EXPECT_DOUBLE_EQ(spawn(true, "E_goblin", "me").Atk, goblin.Atk * 3);

    // The same research is a percent for the player's camp, and a flat amount for the opponent's.
    const LabUserBuffInfo research{
        {.BuffId = "camp_atk", .LabBuffDetailsInfoList = {{.InitBuffValue = 10, .IncBuffValue = 5}}}, 3};
    // At level 3 the research is worth 10 + 2 * 5 = 20, hence the factor of 1.2 and the flat 20
    // below.
    GameData::instance->LabBuffs(BuffCat::Camp) = {research};
    Field().IsUnitAtkPower3X = Field().IsUnitAtkPower5X = false;
    Field().BattleType = BattleType::PvP;
    Field().otherPvPUserInfo = std::make_shared<PvPUserInfo>(
        PvPUserInfo{{.platformUserId = "rival", .labCampBuffs = {research, {{.BuffId = "camp_hp"}, 9}}}});
    EXPECT_DOUBLE_EQ(spawn(true, "camp", "me").Atk, camp.Atk * 1.2);
    EXPECT_DOUBLE_EQ(spawn(false, "camp", "rival").Atk, camp.Atk + 20);
    EXPECT_DOUBLE_EQ(spawn(false, "camp", "rival").Hp, camp.Hp);
    EXPECT_DOUBLE_EQ(spawn(false, "E_goblin", "rival").Hp, goblin.Hp);
}

// Hp is not reset between steps, so the expectations are running totals: a blow added in the
// middle shifts the later numbers.
TEST_F(FighterTest, SpecialBlows) {
    const Ref<CharBase> hero = SpawnDummy(true, 0), foe = SpawnDummy(false, 5);
    Hit(hero, foe, 100, Curse);
    EXPECT_EQ(Hp(foe), kDummyHp);
    EXPECT_EQ(foe->battleStasInfo.evadeCount, 1);

    // Evade 100 makes the plain blow miss while PerfectHit lands regardless, and 40 of PhyDef cuts
    // its 100 to 60. A single push moves the foe by 0.4.
    foe->SetCurrCharStat(CharStatType::Evade, 100);
    foe->SetCurrCharStat(CharStatType::PhyDef, 40);
    Hit(hero, foe, 100);
    Hit(hero, foe, 100, PerfectHit);
    EXPECT_EQ(Hp(foe), kDummyHp - 60);
    EXPECT_FLOAT_EQ(foe->Position().x, 5.4f) << "pushed back by the one that landed";

    foe->SetCurrCharStat(CharStatType::Evade, -1);
    // FixDamage takes its value of 50 in place of Atk and ignores PhyDef: 60 + 50 = 110.
    Hit(hero, foe, 100, FixDamage, 50);
    EXPECT_EQ(Hp(foe), kDummyHp - 110);

    // Of the 100, 60 get through, and Reflect sends 50 percent of those back, so the hero loses
    // 30.
    Afflict(foe, Reflect, 5, "None", 50);
    Hit(hero, foe, 100);
    EXPECT_EQ(Hp(foe), kDummyHp - 170);
    EXPECT_EQ(Hp(hero), kDummyHp - 30);

    // Reflect still holds, so the hero loses another 30, and Blood returns 20 percent of the 60
    // dealt, which is 12.
    Hit(hero, foe, 100, Blood, 20);
    EXPECT_EQ(Hp(hero), kDummyHp - 60 + 12);

    const Ref<CharBase> boss = WithoutLuck(Spawn(false, "E_bossgoblin", 50));
    Hit(hero, boss, 100, OneKill);
    Hit(hero, foe, 100, OneKill);
    EXPECT_FALSE(boss->IsDie());
    EXPECT_EQ(foe->State(), FSM_State::DieState);
    EXPECT_EQ(hero->battleStasInfo.unitKill, 1);
}

TEST_F(FighterTest, ABossKeepsItsPostAndGuardsItsCamp) {
    const Ref<CharBase> hero = SpawnDummy(true, 0);
    const Ref<CharBase> camp = WithoutLuck(Spawn(false, "E_woodcamp", 100));
    const Ref<CharBase> boss = WithoutLuck(Spawn(false, "E_bossgoblin", 95));
    Wait(5);
    EXPECT_EQ(boss->Position().x, 85);
    const double full = Hp(camp);
    // While the boss lives the camp takes no damage. A blow draws the boss off its post, and its
    // death opens the camp at once, with no Wait before the next Hit.
    Hit(hero, camp, 100);
    EXPECT_EQ(Hp(camp), full);

    Hit(hero, boss, 100);
    EXPECT_LT(Advance(boss, 4), -1);
    boss->SetDie();
    Hit(hero, camp, 100);
    EXPECT_EQ(Hp(camp), full - 100);
}

TEST_F(FighterTest, EachStateStartsItsAnimationFromTheRestingFigure) {
    struct Case {
        std::string_view animation;
        std::function<void(CharBase&)> enter;
    };
    const Case cases[] = {
        {"idle", [](CharBase& hero) { hero.SetIdle(true); }},
        {"walk", [](CharBase& hero) { hero.SetWalk(); }},
        {"skill", [](CharBase& hero) { hero.SetSkill(); }},
        {"groggy", [](CharBase& hero) { hero.SetGroggy(); }},
        {"die",
         [](CharBase& hero) {
             hero.isalreadyRevive = true;
             hero.SetDie();
         }},
    };
    SpawnDummy(false, 4);
    for (const auto& [animation, enter] : cases) {
        SCOPED_TRACE(animation);
        const Ref<CharBase> hero = WithoutLuck(Spawn(true, "squire", 0));
        // The hero has to be caught inside a swing: a figure already at rest would hide a pose
        // left over from the previous animation.
        ASSERT_TRUE(WaitUntil([&] { return hero->State() == FSM_State::AtkState; }, 5));
        Wait(0.2);
        const Ref<Skeleton> body = hero->GetNode().GetInChildren<Skeleton>();
        const Rect midSwing = body->Bounds();

        // The same figure, never animated before.
        const Ref<Skeleton> fresh = Node::Create("Fresh")->Add<Skeleton>();
        // Rig, skin, facing and speed all affect the bounds, so a difference in one could fail the
        // comparison for an unrelated reason.
        fresh->SetRig(body->GetRig());
        fresh->SetSkin(body->SkinName());
        fresh->flipX = body->flipX;
        fresh->timeScale = body->timeScale;
        hero->SetCurrCharStat(CharStatType::AtkRange, -1);  // so that it keeps to the state it is put in
        enter(*hero);
        // Started right after the hero's own change of state, so that the single Step moves both
        // figures by the same time.
        fresh->SetAnimation(0, animation, animation == "idle" || animation == "walk");
        Step();
        ASSERT_NE(fresh->Bounds(), midSwing) << "the swing must have moved the figure";
        EXPECT_EQ(body->Bounds(), fresh->Bounds());
        fresh->GetNode().Destroy();
    }
}

TEST_F(FighterTest, AClonesBonusCriticalAndHpBarAreThoseOfItsOwnBlock) {
    // Battle speed scales the current block but not the original, which is why
    // moveBackSpeedForGroggy is expected at twice its own value below.
    Field().ChangeBattleSpeed(2);
    const Ref<CharBase> jelly = WithoutLuck(Spawn(true, "jelly", 0)), foe = SpawnDummy(false, 30);
    ASSERT_TRUE(jelly->ForceSetSkill());
    const auto firstClone = [] { return std::ranges::find_if(Field().GetUnitFriend(), &CharBase::IsClone); };
    ASSERT_TRUE(WaitUntil([&] { return firstClone() != Field().GetUnitFriend().end(); }, 5)) << "it never split";
    const Ref<CharBase> clone = *firstClone();
    clone->SetCurrCharStat(CharStatType::CriPercent, 100);
    clone->SetCurrCharStat(CharStatType::Evade, -1);

    // The split leaves 35 of each hundred.
    const CharStat& own = clone->orgCharStat();
    EXPECT_NEAR(own.Atk, jelly->orgCharStat().Atk * 0.35, 1e-4);
    EXPECT_NEAR(own.Hp, jelly->orgCharStat().Hp * 0.35, 1e-4);
    EXPECT_FLOAT_EQ(clone->currCharStat().moveBackSpeedForGroggy, own.moveBackSpeedForGroggy * 2);

    for (const Ref<CharBase>& hero : Field().GetUnitFriend()) hero->AddCharStatByPuzzle(CharStatType::Atk, 20);
    const double criShare = own.CriDamage * 0.01;
    // The 20 percent buff touches only the bonus part of a critical blow. With Atk 100 and
    // CriDamage 50 that is 100 * 1.5 + 120 * 0.5 = 210.
    const double criAtk = own.Atk * (1 + criShare) + own.Atk * 1.2 * criShare;
    EXPECT_DOUBLE_EQ(clone->currCharStat().Atk, own.Atk * 1.2);
    EXPECT_DOUBLE_EQ(clone->currCharStat().CriAtk, criAtk);

    ASSERT_TRUE(WaitUntil([&] { return clone->battleStasInfo.criticalCount > 0; }, 5)) << "it never struck";
    // Each blow of the clone is critical, so the average is the damage of one, however many have
    // landed by now.
    EXPECT_DOUBLE_EQ(clone->battleStasInfo.deal / clone->battleStasInfo.criticalCount, criAtk);

    Hit(foe, clone, 100);
    ASSERT_LT(Hp(clone), own.Hp);
    EXPECT_FLOAT_EQ(clone->GetNode().GetInChildren<ProgressBar>()->Value(), static_cast<float>(Hp(clone) / own.Hp));
}

TEST_F(FighterTest, OnlyAStagesEnemyCampShootsUnasked) {
    const Ref<CharBase> ownCamp = WithoutLuck(Spawn(true, "camp", 0)), foe = SpawnDummy(false, 40);
    const Ref<CharBase> hero = SpawnDummy(true, 180);
    Spawn(false, "E_woodcamp", 200);
    // The player's camp has a foe 40 away, which it can reach, as the shot below proves, yet it
    // holds its fire.
    Wait(10);
    EXPECT_LT(Hp(hero), kDummyHp);
    EXPECT_EQ(Hp(foe), kDummyHp);
    // SetAtk orders a single shot: four seconds later the foe has lost exactly one Atk.
    ownCamp->SetAtk();
    Wait(4);
    EXPECT_EQ(Hp(foe), kDummyHp - ownCamp->currCharStat().Atk);
    EXPECT_EQ(CountSpawned("camp_bullet"), 0);
}

TEST_F(FighterTest, OnlyTheLastWavesCampEndsTheBattle) {
    // With two waves, index 0 is not the last, so the first camp's fall leaves the battle open.
    BattleManager::instance->WaveInfoList.resize(2);
    Spawn(false, "E_woodcamp", 100)->SetDie();
    EXPECT_FALSE(Field().IsBattleDone);
    BattleManager::instance->CurrWaveIndex = 1;
    Spawn(false, "E_woodcamp", 100)->SetDie();
    EXPECT_TRUE(Field().IsBattleDone);
}

TEST_F(FighterTest, WhatBeginsDuringAPauseGoesOnAfterIt) {
    const Ref<CharBase> hero = WithoutLuck(Spawn(true, "squire", 0)), dying = SpawnDummy(false, 90);
    const Ref<CharBase> foe = SpawnDummy(false, 5);
    Field().ChangeBattleSpeed(0);
    Afflict(hero, Stun, 1);
    dying->SetDie();
    // Three seconds pass at speed 0 without counting towards the one-second stun. The stun and the
    // death run their course once the speed is back.
    Wait(3);
    EXPECT_TRUE(Has(hero, Stun));
    Field().ChangeBattleSpeed(2);
    Wait(3);
    EXPECT_FALSE(Has(hero, Stun));
    EXPECT_LT(Hp(foe), kDummyHp);
    EXPECT_FALSE(dying->IsActiveAndEnabled());
}

TEST_F(FighterTest, CrowdControlSteersAFighter) {
    const Ref<CharBase> hero = WithoutLuck(Spawn(true, "squire", 0));
    Afflict(hero, Fear, 2);
    EXPECT_LT(Advance(hero, 1.9), -10);
    // The stun starts with 0.1 s of the fear left and would last until 2.9 s. At 2.1 s the fear is
    // over and has taken the stun with it.
    Afflict(hero, Stun, 1);
    EXPECT_FALSE(hero->ForceSetSkill());
    Wait(0.2);
    EXPECT_THAT(hero->skillApplyInfoList(), IsEmpty()) << "the first to run out ends both";
    Wait(1);

    const Ref<CharBase> foe = SpawnDummy(false, hero->Position().x + 5);
    Afflict(hero, Hold, 3);
    EXPECT_EQ(Advance(hero, 2.9), 0);
    EXPECT_LT(Hp(foe), kDummyHp) << "the held still strike";
    Wait(0.2);

    const Ref<CharBase> taunter = SpawnDummy(false, hero->Position().x + 30);
    // A taunt needs the taunter as its caster, so Afflict does not fit. The hero must leave the
    // nearer foe to strike it.
    hero->OnContinueSkill(taunter, SelfItem(Aggro, "None", 10));
    Wait(7);
    EXPECT_LT(Hp(taunter), kDummyHp);
}

TEST_F(FighterTest, AConfusionEndsOnceAndOnTheSpawnSide) {
    SpawnDummy(false, 100);
    const Ref<CharBase> hero = SpawnDummy(true, 0);
    Afflict(hero, Confusion, 3, "debuff_confusion");
    EXPECT_THAT(Field().GetUnitEnemy(), testing::Contains(hero));
    Afflict(hero, Stun, 1, "debuff_stun");
    hero->OnOnePassSkill(hero->charInfo(), SelfItem(AllImmunity, "None"), "None");
    EXPECT_EQ(CountSpawned("debuff_confusion") + CountSpawned("debuff_stun"), 0);
    // The immunity ended the confusion early. Waiting past its three seconds checks that its old
    // timer does not switch the hero's side again.
    Wait(4);
    EXPECT_TRUE(hero->IsUnit());

    // The stun's end empties the list, which lets a second confusion in while the first still holds.
    Afflict(hero, Confusion, 3);
    Afflict(hero, Stun, 1);
    Wait(1.1);
    // The first confusion still has 1.9 s to go. The second must not switch the hero back, and
    // after both it must stand in its own list just once.
    Afflict(hero, Confusion, 3);
    EXPECT_FALSE(hero->IsUnit());
    Wait(4);
    EXPECT_THAT(Field().GetUnitFriend(), ElementsAre(hero));

    Afflict(hero, Confusion, 3);
    // Death ends the confusion at once and takes the hero off both lists, so the one fighter left
    // is the dummy.
    hero->SetDie();
    EXPECT_TRUE(hero->IsUnit());
    EXPECT_THAT(Field().confusedCharList, IsEmpty());
    EXPECT_EQ(Field().GetUnitFriend().size() + Field().GetUnitEnemy().size(), 1u);
}

TEST_F(FighterTest, AResurrectedHeroStartsCleanAndOnlyOnce) {
    CharInfo row = Row("squire");
    row.AbilityBuffInfoList = {{BuffType::Revive, TargetType::Me}};
    const Ref<CharBase> hero = Spawn(true, row, 0);
    // All three effects last 60 seconds, far beyond the wait, so it is the resurrection that must
    // remove them.
    Afflict(hero, Stun, 60, "debuff_stun");
    hero->OnStatSkill(SelfItem(MoveSpeed, "None", 60, -50));
    hero->OnOnePassSkill(row, SelfItem(Poison, "debuff_poison_dot", 60, 1), "None");
    hero->SetDie();
    Wait(4);
    EXPECT_EQ(Hp(hero), row.Hp);
    // MoveSpeed * 0.05 is the distance walked in a second; a surviving slow would halve it and a
    // surviving stun make it zero.
    EXPECT_NEAR(Advance(hero, 1), row.MoveSpeed * 0.05, 0.2);
    EXPECT_THAT(Spawned(), ElementsAre("HPBar", "squire"));

    hero->SetDie();
    Wait(4);
    EXPECT_EQ(hero->battleStasInfo.dieCount, 2);
    EXPECT_THAT(Spawned(), IsEmpty());
}

TEST_F(FighterTest, ACleansedPoisonLeavesItsOldPictureToTheNextUser) {
    const Ref<CharBase> hero = SpawnDummy(true, 0);
    hero->OnOnePassSkill(hero->charInfo(), SelfItem(Poison, "debuff_poison_dot", 3, 10), "None");
    Afflict(hero, Silence, 9);
    hero->OnOnePassSkill(hero->charInfo(), SelfItem(AllImmunity, "None"), "None");
    EXPECT_EQ(CountSpawned("debuff_poison_dot"), 0);
    hero->OnOnePassSkill(hero->charInfo(), SelfItem(Poison, "debuff_poison_dot", 9, 0), "None");
    // The second poison has value 0, so the 30 percent lost is the first one's, 10 for each of its
    // 3 seconds: cleansing takes its picture but not its damage. Its end must leave alone the
    // picture the second now uses.
    Wait(5);
    EXPECT_EQ(Hp(hero), kDummyHp * 0.7);
    EXPECT_EQ(CountSpawned("debuff_poison_dot"), 1);
}

TEST_F(FighterTest, AFighterTakenBackByItsPoolBringsNothingIntoItsNextLife) {
    const Ref<CharBase> foe = Spawn(false, "E_goblin", 50);
    foe->DoCharMakeShieldToMe(CharShieldType::MagShield, false);
    foe->StartFreeze();
    Field().RemoveCharFromTeam(false, foe, false);
    Pool::Named("Char").DespawnAll();
    Wait(2);
    EXPECT_THAT(Spawned(), IsEmpty());
    // Getting the same object back is a precondition: a new one would pass the checks below
    // without proving anything.
    ASSERT_EQ(Spawn(false, "E_goblin", 50), foe);
    EXPECT_THAT(foe->skillApplyInfoList(), IsEmpty());
    EXPECT_LT(Advance(foe, 1), -1);
}

TEST_F(FighterTest, ACastWithoutASkillAndAHealWithoutAHealerPassQuietly) {
    SkillTable::instance->UpdateTable("CharId");
    const Ref<CharBase> hero = Spawn(true, "ninjacat", 0);
    // With no skill to play, the cast must still count and then end, instead of holding the hero
    // in its state.
    hero->SetSkillCast();
    ASSERT_TRUE(WaitUntil([&] { return hero->State() == FSM_State::WalkState; }, 5));
    EXPECT_EQ(hero->battleStasInfo.skillCount, 1);

    hero->SetDamageByMaxHP(50);
    // The healer's name matches no one on the field, so no healing is credited, while Hp still
    // rises and stops at the maximum.
    hero->OnHeal("departed", 1e9, false);
    EXPECT_EQ(Hp(hero), hero->orgCharStat().Hp);
    EXPECT_EQ(hero->battleStasInfo.heal, 0);
}

TEST_F(FighterTest, SearchesFollowMovesStealthAndShields) {
    SpawnDummy(true, 0);
    const Ref<CharBase> far = SpawnDummy(false, 20), near = SpawnDummy(false, 10);
    const auto nearest = [] { return Field().GetNearestEnemyChar(true, Vec3(0), 50, true); };
    EXPECT_EQ(nearest(), near);
    // Distance is measured along x: this place is 20.6 from the origin in a straight line, beyond
    // near's 10, but counts as 5.
    far->MoveTo({5, 20, 0});
    EXPECT_EQ(nearest(), far);
    far->OnOnePassSkill(far->charInfo(), SelfItem(Stealth, "None", 9), "None");
    EXPECT_EQ(nearest(), near);
    Field().CancelStealth(true);
    EXPECT_EQ(nearest(), far);

    far->DoCharMakeShieldToMe(CharShieldType::MagShield, false);
    EXPECT_THAT(Field().GetRangeEnemyCharList(true, Vec3(0), 50, true, false), ElementsAre(far, near));
    EXPECT_THAT(Field().GetRangeEnemyCharList(true, Vec3(0), 50, true, true), ElementsAre(near));
    EXPECT_EQ(CountSpawned("immunity_ef"), 1);
}

TEST_F(FighterTest, SpellsReachOnlyThoseTheyAreMeantFor) {
    const Ref<CharBase> hero = SpawnDummy(true, 0), foe = Spawn(false, "E_goblin", 60);
    const Ref<CharBase> boss = Spawn(false, "E_bossgoblin", 80), camp = Spawn(false, "E_woodcamp", 120);
    Field().IsUnitAtkPower5X = true;
    for (const Ref<CharBase>& fighter : {hero, foe, boss, camp}) {
        // The fivefold flag turns 10 into 50, and the spell spares the player's own fighter and
        // the camp.
        fighter->StartPuzzleDamage(10);
        fighter->StartFreeze();
        // Freezing a frozen goblin again must not hurt it twice: it loses FreezeSkillNormalCharHp
        // percent once, and the boss loses nothing to the freeze.
        fighter->StartFreeze();
    }
    const auto lost = [](Ref<CharBase> fighter) { return fighter->orgCharStat().Hp - Hp(fighter); };
    EXPECT_EQ(lost(hero) + lost(camp), 0);
    EXPECT_EQ(lost(boss), 50);
    EXPECT_NEAR(lost(foe), 50 + foe->orgCharStat().Hp * CommonTable::instance->FreezeSkillNormalCharHp / 100, 1e-9);
    EXPECT_EQ(Advance(foe, 3), 0);
    foe->StopFreeze();
    EXPECT_LT(Advance(foe, 1), -1);
    EXPECT_EQ(CountSpawned("hard_ef"), 1);
}

}  // namespace
}  // namespace velmora::test
