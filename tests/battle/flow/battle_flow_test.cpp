/*
 * Plays whole battles through the real game and checks how they move from wave to wave and to a
 * single result. The tests bring a battle to a turning point by felling a camp, running out the
 * time or pressing the menus, then let the game run on and look at the board, the units and the
 * saved profile. Where a test needs a special wave or boss, it enters the lobby, edits the loaded
 * table and only then starts the stage.
 */
#include "battle/flow/battle_fade_in_out.h"
#include "battle_test.h"
#include "engine/ui/image.h"
#include "heroes/char_info_manager.h"
#include "lobby/stage_clear_info.h"
#include "online/pvp_user_info.h"
#include "player/pp_manager.h"
#include "tables/char_table.h"
#include "tables/pvp_channel_table.h"
#include "tables/stage_table.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

using BattleFlow = test::BattleTest;

TEST_F(BattleFlow, EachWaveHasAFreshCampAndNoHeroesAndTheLastWinsTheStage) {
    EnterStage(kTwoWaveStage);
    const double fullHp = Battle().GetPlayerCamp()->currCharStat().Hp;
    // The halved health, the summoned hero and the raised population are traces that the next wave
    // must not carry over.
    Battle().GetPlayerCamp()->SetCurrCharStat(CharStatType::Hp, fullHp / 2);
    Battle().SpawnMyUnit(GameData::instance->charList.at(0));
    Board().AddPopulation(3);

    WinWave();
    // The camp counts as a unit, so one friend means that the hero is gone.
    EXPECT_EQ(Battle().GetUnitFriend().size(), 1);
    EXPECT_EQ(Battle().GetPlayerCamp()->currCharStat().Hp, fullHp);
    EXPECT_TRUE(Battle().IsExistBossChar(false));
    Play("expect MiniMap/Own 0/20");

    FellCamp(false);
    WaitForEnd();
    EXPECT_TRUE(StageClearInfo::instance->GetNode().ActiveSelf());
    EXPECT_EQ(Profile().BestStage_Easy, kTwoWaveStage + 1);
    EXPECT_TRUE(GameData::instance->IsExistSpellBuffFromBuffId("spell_invincible_decrease"));
}

TEST_F(BattleFlow, NoWaveLoadsOnceTheBattleIsDecided) {
    enum class Blow { TimeOver, OwnCampFalls, OwnCampFallsInTheDark };
    for (const Blow blow : {Blow::TimeOver, Blow::OwnCampFalls, Blow::OwnCampFallsInTheDark}) {
        SCOPED_TRACE(static_cast<int>(blow));
        EnterStage(kTwoWaveStage);
        // The enemy camp falls first, so the next wave is already on its way when the battle is
        // lost.
        FellCamp(false);
        game->Step(5);
        // Here the wave index has already moved on, so the own camp falls while the field is
        // covered.
        if (blow == Blow::OwnCampFallsInTheDark) game->WaitUntil([] { return Battle().CurrWaveIndex == 1; }, "no wave");
        blow == Blow::TimeOver ? Board().TimeOver() : FellCamp(true);

        game->Wait(10);
        EXPECT_TRUE(Battle().IsBattleDone);
        EXPECT_FALSE(Battle().IsExistBossChar(false));
        EXPECT_TRUE(Board().stageFailInfoObj->ActiveSelf());
        // The cover must have cleared again, or the defeat would be shown over a dark field.
        EXPECT_EQ(Node::Root().Find("FieldCover/Fade")->Get<Image>()->Alpha(), 0);
    }
}

TEST_F(BattleFlow, ABattleInWhichBothCampsFallHasOneResult) {
    EnterStage(1);
    FellCamp(true);
    game->Step(5);
    FellCamp(false);
    game->Wait(15);
    // The two must differ: showing both results fails the test, and so does showing none.
    EXPECT_NE(Board().stageFailInfoObj->ActiveSelf(), Board().stageClearInfoObj->ActiveSelf());
}

TEST_F(BattleFlow, WhatIsLeftOfABattleCannotDecideItsRetry) {
    EnterStage(kTwoWaveStage);
    Play("tap PauseButton\n wait 0.5\n tap Pause/Retry");
    game->WaitUntil([] { return Board().IsLoading; }, "no retry");
    // The old enemies stood at the gate, and the field is not yet dark.
    if (Battle().GetMyCamp(true)) FellCamp(true);
    // The result is read on the new board, where a defeat or slow motion from the old battle would
    // show.
    WaitForBoard();
    EXPECT_FALSE(Battle().IsBattleDone);
    EXPECT_FALSE(Board().IsCameraSlowMotion);
}

TEST_F(BattleFlow, TheBattleAfterOneThatWasLeftIsNotPaused) {
    EnterStage(1);
    // The battle is left from its pause menu, while the pause is still on. The next one must then
    // take its time-over at once, with no frame in between.
    Play("tap PauseButton\n wait 0.5\n tap Pause/Leave\n wait 3");
    StartStage(1);
    Board().TimeOver();
    EXPECT_TRUE(Board().stageFailInfoObj->ActiveSelf());
}

TEST_F(BattleFlow, AGroupWaitsForItsStartAndStandsStillInAPause) {
    EnterLobby();
    // Three goblins, 0.2 apart, the first due at 6.5. The pause of 20 is far longer than that, so
    // a clock that ran on through it would have brought them out by the first check.
    WaveTable::instance->waveList.at(0).EnemySpawnInfoList = {{"E_goblin", 6.5f, 0.2f, 3, 1}};
    StartStage(1);
    // The enemy camp is one of the units and is taken off; it has to be standing, as the size is
    // unsigned and would wrap below zero.
    const auto goblins = [] { return Battle().GetUnitEnemy().size() - 1; };

    game->Wait(3);
    Play("tap PauseButton\n wait 20\n tap Pause/Resume\n wait 0.8");
    EXPECT_EQ(goblins(), 0);
    game->WaitUntil([&] { return goblins() == 1; }, "the group is late", 1.5);
    game->Wait(3);
    EXPECT_EQ(goblins(), 3);
}

TEST_F(BattleFlow, AGroupOfNoEnemiesSpawnsNone) {
    EnterLobby();
    WaveTable::instance->waveList.at(0).EnemySpawnInfoList = {{"E_goblin", 0, 0.2f, 0, 1}};
    StartStage(1);
    game->Wait(5);
    EXPECT_EQ(Battle().GetUnitEnemy().size(), 1) << "the camp alone";
}

TEST_F(BattleFlow, AStageWithoutWavesIsAReportedError) {
    EnterLobby();
    WaveTable::instance->waveList.clear();
    EXPECT_THAT([&] { StartStage(1); }, testing::ThrowsMessage<Error>(testing::HasSubstr("has no waves")));
}

TEST_F(BattleFlow, TheBossBannerOpensTheBossOfTheWave) {
    EnterLobby();
    // The list counts from 0 and stages from 1. With no boss named by the stage itself, the banner
    // has to find the one that came with the wave.
    StageTable::instance->tableList.at(kTwoWaveStage - 1).BossSpawnInfo.Boss_CharId = "None";
    StartStage(kTwoWaveStage);
    WinWave();
    Play("tap BossBanner/Boss\n wait 1");
    EXPECT_TRUE(Board().IsPause);
    CharInfoManager::instance->GetNode().SendMessage("OnCloseButtonClick");
    EXPECT_FALSE(Board().IsPause);
    EXPECT_GT(Battle().BattleSpeed(), 0);
}

TEST_F(BattleFlow, TheNewEnemyCardIntroducesEachEnemyOnce) {
    EnterStage(1);
    ASSERT_THAT(Profile().NewEnemyList, testing::ElementsAre("E_goblin"));
    Play("tap NewEnemy\n wait 1");
    EXPECT_TRUE(Board().IsPause);
    CharInfoManager::instance->GetNode().SendMessage("OnCloseButtonClick");
    EXPECT_FALSE(game->IsOnScreen("NewEnemy"));
    EXPECT_TRUE(Profile().NewEnemyList.empty());
}

TEST_F(BattleFlow, APvPBattleSkipsUnknownHeroesHasNoRetryAndPaysItsPoints) {
    EnterLobby();
    const GD_Char known = GameData::instance->charList.at(0);
    // Of the rival's team, "lost" has no entry in the list of heroes and "future" has one whose
    // CharId the tables do not know. Just the known hero can be summoned, and the battle must go
    // on without the rest.
    Battle().otherPvPUserInfo = std::make_shared<PvPUserInfo>(PvPUserInfo{{
        .platformUserId = "rival",
        .pvpTeam = {"lost", "future", known.objectId, "Blank", "Blank", "Blank", "Blank", "Blank"},
        .charList = {known, {.objectId = "future", .CharId = "future"}},
    }});
    PPManager::SetUserPvPPoint(120);
    MenuManager::instance->PvPStart();
    // The camp is the first enemy unit, so a second one is the summoned hero.
    game->WaitUntil([] { return Battle().GetUnitEnemy().size() > 1; }, "the opponent summons nobody", 60);
    EXPECT_FALSE(game->IsOnScreen("SpellBar/Meteo"));

    Play("tap PauseButton\n wait-for Pause/PvP/Leave");
    EXPECT_FALSE(game->IsOnScreen("Pause/Retry"));
    Battle().OnPvPWin();
    // The reward is added to the 120 points set before the battle, rather than replacing them.
    EXPECT_EQ(PPManager::GetUserPvPPoint(), 120 + PvPChannelTable::instance->pvpChannelList.at(0).PvPPoint);
}

}  // namespace
}  // namespace velmora
