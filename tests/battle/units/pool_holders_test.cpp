/*
 * Checks in a running game that the pools hold what battle and lobby ask for. The fixture plays to
 * the lobby from a late save, and each test then queries a pool's singleton or spawns from it.
 * Loading and spawning go through Scheduler::Run before their results are checked.
 */
#include "battle/units/camp_skin_utils.h"
#include "battle/units/pool_char.h"
#include "battle/units/pool_char_ui.h"
#include "battle/units/pool_eff.h"
#include "core/my_strings.h"
#include "engine/skeleton/skeleton.h"
#include "support/game_test.h"
#include "tables/char_table.h"
#include "tables/skill_table.h"

namespace velmora {
namespace {

class Pools : public test::GameTest {
protected:
    Pools() {
        options.save = playtest::PreparedSave::late;
        Start();
        Play("wait-for Lobby");
    }
};

TEST_F(Pools, EveryEffectOfASkillIsReadyAndAnEvolvedHeroUsesItsFirstFormsTemplates) {
    EXPECT_TRUE(Pool_Eff::instance->isReady);
    for (const SkillInfo& skill : SkillTable::instance->Rows()) {
        for (const SkillItem& item : skill.SkillItemList) {
            EXPECT_TRUE(item.SkillEff == MyStrings::None || Pool_Eff::instance->IsExistInPoolList(item.SkillEff))
                << item.SkillEff;
        }
    }
    // Emptied first, so that templates loaded earlier cannot satisfy the checks; the evolved
    // hero's are then found under the name ranger.
    Pool_Char::instance->ClearPool();
    Scheduler::Run(Pool_Char::instance->_PrepareBattleCharAllPrefab(CharTable::instance->GetCharInfo("Ev_ranger"), 2));
    game->Step(5);
    EXPECT_TRUE(Pool_Char::instance->IsExistInPoolList("ranger"));
    EXPECT_TRUE(Pool_Char::instance->IsExistInPoolList("ranger_bullet"));
}

TEST_F(Pools, TheCampShowsThePartsOfItsLevelInTheirOrder) {
    Ref<CampSkinUtils> camp;
    Scheduler::Run(Pool_CharUI::instance->_SpawnSkeletonCharUI(
        "camp", {}, [&](Ref<Node> figure) { camp = figure->Get<CampSkinUtils>(); }));
    camp->SetSkinLevel(0);
    camp->InitForLobby();
    EXPECT_EQ(camp->GetNode().GetAllInChildren<Skeleton>().size(), 4u);
    camp->SetSkinLevel(5);
    camp->SetSkinLevel(6);
    // The count is taken after two level changes in a row, so figures left over from an earlier
    // level would push it above 8.
    EXPECT_EQ(camp->GetNode().GetAllInChildren<Skeleton>().size(), 8u);
    EXPECT_EQ(camp->camp_skelAnim->SkinName(), "2");
    EXPECT_EQ(camp->ef_bottom_skelAnim->SkinName(), "3");
    EXPECT_LT(camp->ef_bottom_skelAnim->sortingOrder, camp->camp_skelAnim->sortingOrder);
    EXPECT_GT(camp->ef_side_skelAnim->sortingOrder, camp->camp_skelAnim->sortingOrder);
}

}  // namespace
}  // namespace velmora
