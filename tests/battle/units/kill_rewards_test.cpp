/*
 * Starts the game, fixes the drop rates and rewards, and then pays out one kill after another
 * through BuffUtils. Gold and capsules are read back after each kill. They are running totals, so
 * the order of the kills matters.
 */
#include "battle/units/buff_utils.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "support/game_test.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

using KillRewards = test::GameTest;

TEST_F(KillRewards, EveryKillPaysGoldButOnlySomeDropACapsule) {
    options.save = playtest::PreparedSave::early;
    Start();
    Play("wait-for Lobby");
    CommonConstants& constants = *CommonTable::instance;
    constants.EnemyRewardCapsuleDropRate = constants.BossRewardChestDropRate = {0, 0, 100};
    constants.MinEnemyRewardGoldDropCount = constants.MaxEnemyRewardGoldDropCount = 2;
    constants.MinBossRewardGoldDropCount = constants.MaxBossRewardGoldDropCount = 3;
    constants.MinCampRewardGoldDropCount = constants.MaxCampRewardGoldDropCount = 4;
    StageInfo& stage = StageTable::instance->tableList[0];
    // Each coin's value is cut to a whole number before it is counted: two coins of 1.9 add 2, not
    // 3.
    stage.EnemyRewardGold = 1.9;
    stage.BossRewardGold = 10;
    stage.CampRewardGold = 100;
    stage.MaxCapsuleCount = 1;

    // The clone pays gold but no capsule. The last goblin meets the stage's limit of 1, which does
    // not hold back the boss.
    const struct {
        const char* id;
        bool isClone;
        int goldSoFar, capsulesSoFar;
    } kills[] = {
        {"E_woodcamp", false, 400, 0}, {"E_goblin", true, 402, 0},      {"E_goblin", false, 404, 1},
        {"E_goblin", false, 406, 1},   {"E_bossgoblin", false, 436, 2},
    };
    const Ref<Node> place = Node::Create("Fallen");
    for (const auto& kill : kills) {
        BuffUtils::AddStageEnemyGetGoldAndCapsule(place, CharTable::instance->GetCharInfo(kill.id), kill.isClone);
        EXPECT_EQ(PuzzleManager::instance->RealGetStageGoldValue, kill.goldSoFar);
        EXPECT_EQ(PuzzleManager::instance->GetStageCapsuleCnt, kill.capsulesSoFar);
        EXPECT_EQ(GameData::instance->userInfo.HaveCapsuleCnt.RareCapsuleCnt, kill.capsulesSoFar);
    }
}

}  // namespace
}  // namespace velmora
