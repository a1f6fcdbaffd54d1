/*
 * Plays real battles to check what the spells, the camp's shot and the item skills cost, when they
 * are ready and whom they affect. Most tests arm the player through the fixture, cast by tapping
 * the real buttons and read the price from the drop in skill points. Waits given in battle time
 * are divided by the running speed, as the game clock here counts real seconds.
 */
#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_user_skill_unused.h"
#include "battle/flow/camp_atk_manager.h"
#include "battle/flow/use_skill_manager.h"
#include "battle_test.h"
#include "engine/scene/template.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

class Spells : public test::BattleTest {
protected:
    /// With an enemy on the field and plenty of skill points.
    void EnterArmed() {
        // The lobby comes first because the profile and the tables must be loaded before they are
        // changed. The stage comes last so that the battle starts with the changed prices and
        // points.
        EnterLobby();
        for (const char* spell : {"invincible", "fear", "heal"}) LearnSpell(spell);
        CommonTable::instance->MeteoCash = {10, 20, 30};
        CommonTable::instance->InitSP = 200;
        StartStage(1);
        game->WaitUntil([] { return Battle().GetUnitEnemy().size() > 1; }, "no enemy comes");
    }

    /// Gives what it cost.
    float Cast(const std::string& spell) {
        // A refused cast leaves the points alone and gives 0.
        const float before = Profile().SP;
        game->Tap("SpellBar/" + spell + "/Cast");
        return before - Profile().SP;
    }
};

TEST_F(Spells, AllSpellsShareOnePriceLadderAndCoolDownApart) {
    EnterArmed();
    EXPECT_EQ(Cast("Meteo"), 10);
    // The meteor is still cooling. The refused tap does not climb the ladder either, or Fear would
    // cost 30.
    EXPECT_EQ(Cast("Meteo"), 0);
    EXPECT_EQ(Cast("Fear"), 20);
    EXPECT_EQ(Cast("Heal"), 30);
    EXPECT_EQ(Cast("Invincible"), 30);

    const double research = LabBuffTable::SpellBuffValue("spell_meteo_decrease", BuffType::MeteoDecrease);
    // This stops one second short of the cooldown's end, and the 1.5 seconds below cross it. After
    // that only the points can refuse the cast, and 29 is one too few.
    game->Wait((CommonTable::instance->MeteoCoolTime - research) / Board().Speed - 1);
    EXPECT_EQ(Cast("Meteo"), 0);
    game->Wait(1.5);
    Profile().SP = 29;
    EXPECT_EQ(Cast("Meteo"), 0);
    Profile().SP = 30;
    EXPECT_EQ(Cast("Meteo"), 30);
}

TEST_F(Spells, ASpellThatStillRunsOrIsNotOwnedCostsNothing) {
    EnterArmed();
    // With so short a cooldown it is over after the wait, so only the healing that still runs can
    // refuse the second cast.
    CommonTable::instance->HealCoolTime = 1;
    EXPECT_EQ(Cast("Heal"), 10);
    game->Wait(1.5);
    ASSERT_TRUE(Battle().IsInHeal());
    EXPECT_EQ(Cast("Heal"), 0);
    game->Wait(3);
    EXPECT_EQ(Cast("Heal"), 20);

    // Fear has not been cast in this battle, so no cooldown explains the refusal.
    Profile().LabSpellBuffs.clear();
    EXPECT_EQ(Cast("Fear"), 0);
}

TEST_F(Spells, TheMeteorHitsOnlyWhatIsNearTheMiddleOfTheView) {
    EnterArmed();
    const Ref<CharBase> enemy = Battle().GetFirstPosUnitByEnemy();
    const double hp = enemy->currCharStat().Hp;
    // The hit lands a tenth beyond its range from the enemy.
    Battle().Spells().HitMeteoSkill(enemy->Position() - Vec3(CommonTable::instance->MeteoSkillRange + 0.1f, 0, 0));
    EXPECT_EQ(enemy->currCharStat().Hp, hp);

    enemy->MoveTo({BattleCamera::instance->X() + 10, enemy->Position().y, 0});
    Cast("Meteo");
    game->WaitUntil([&] { return enemy->currCharStat().Hp < hp; }, "the meteor misses", 2);
}

TEST_F(Spells, TheFreezeHoldsEveryEnemyForItsTime) {
    EnterArmed();
    const Ref<CharBase> enemy = Battle().GetFirstPosUnitByEnemy();
    Battle()._StartUserSkillItem(UserSkillType::Freeze);
    game->Wait(0.5);
    EXPECT_TRUE(enemy->IsFreeze());
    // Together with the half second already waited, this passes the end of the freeze.
    game->Wait(CommonTable::instance->FreezeSkillDuration / Battle().BattleSpeed());
    EXPECT_FALSE(enemy->IsFreeze());
    EXPECT_FALSE(Battle().IsInFreeze());
}

TEST_F(Spells, TheCampsShotStartsCoolingAndFiresOnceItIsReady) {
    EnterStage(1);
    // The shot is still cooling when the battle opens, so this tap must do nothing.
    game->Tap("CampShot/Fire");
    EXPECT_NE(Battle().GetPlayerCamp()->State(), FSM_State::AtkState);
    game->Wait(CommonTable::instance->InitCampAtkCoolTime / Board().Speed - 1);
    EXPECT_TRUE(CampAtkManager::instance->IsCoolTime);
    Play("wait-for CampShot/Ready 1\n tap CampShot/Fire");
    EXPECT_EQ(Battle().GetPlayerCamp()->State(), FSM_State::AtkState);
    EXPECT_TRUE(CampAtkManager::instance->IsCoolTime);
}

TEST_F(Spells, TheFreeBarsCooldownOutlivesTheBar) {
    EnterStage(1);
    Profile().CurrentUserSkills = {"None", "Meteo"};
    CommonTable::instance->MeteoSkillCoolTime = 100;
    const auto build = [] {
        const Ref<Node> bar = Template::Named("BattleUserSkill").Instantiate(Board().userSkillPivotTr);
        BattleUserSkill::instance->UpdateUserSkill();
        return bar;
    };
    const Ref<Node> first = build();
    first->GetInChildren<UserSkillButton>()->OnSkillButtonClick();
    // The bar is gone while 60 of the 100 seconds pass. The new bar has to show the remaining 40,
    // so the time cannot live in the bar.
    first->Destroy();
    game->MoveClock(60);
    build();
    EXPECT_NEAR(BattleUserSkill::instance->userSkillCoolTimeInfoList.at(UserSkillType::Meteo).limitTime, 40, 1);
}

}  // namespace
}  // namespace velmora
