/*
 * Plays battles through the screen with taps, drags and short scripts, then checks the profile,
 * the counters and the nodes. The tests enter the lobby or the stage themselves, because some have
 * to change the team, the tutorial flag or a saved setting between the lobby and the battle.
 * Expected costs come mostly from the tables, while clock readings and coin sums are plain
 * numbers.
 */
#include <fstream>

#include "battle/units/pool_battle.h"
#include "core/popups/popup_manager.h"
#include "engine/assets/data_folder.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "heroes/char_info_admin.h"
#include "heroes/char_info_manager.h"
#include "lobby/stage_clear_info.h"
#include "online/pvp_user_info.h"
#include "player/pp_manager.h"
#include "playtest/node_query.h"
#include "puzzle/game_money_get_eff.h"
#include "puzzle/game_money_info.h"
#include "puzzle/puzzle_test.h"
#include "puzzle/recall_character_item.h"
#include "puzzle/same_char_viewer_unused.h"
#include "puzzle/summon_decks.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/skill_table.h"

namespace velmora::test {
namespace {

class BattleControls : public PuzzleTest {
protected:
    static const CommonTable& Table() { return *CommonTable::instance; }
    static RecallCharacterItem& FirstCard() { return *Puzzle().Decks().ActiveDeck().front(); }
    static int BattleSeconds() {
        return StageClearInfo::instance->TotalMinute * 60 + StageClearInfo::instance->TotalSecond;
    }

    // Leaves the first card's hero summoned and touched, which opens its skill panel. The tap
    // needs the hero's place on the screen, taken from the world camera with y flipped, so the
    // hero must be on the field by then.
    Ref<CharBase> SummonAndTouchHero() {
        Play("tap Card1\n wait 1.5");
        const Ref<CharBase> hero = Battle().GetFirstPosUnit();
        game->Tap(inspect::FlipY(Camera::Main()->WorldToScreen(hero->GetCenterPos())));
        return hero;
    }
};

TEST_F(BattleControls, ACardPaysAndCoolsDownAndWorksDuringTheStartWait) {
    EnterLobby();
    MenuManager::instance->LeaveForBattle();
    Battle().StartStageBattle();
    // Both taps fall into the start wait. The second meets a card that is cooling down, so mana
    // and population change once.
    Play("wait 3\n tap Card1\n tap Card1");
    const CharInfo& row = CharTable::instance->GetCharInfo(Profile().Team1[0]);
    EXPECT_TRUE(Puzzle().IsLoading);
    EXPECT_EQ(Profile().MP, Table().InitMP - row.MP);
    EXPECT_EQ(Puzzle().testPopulation, row.Population);

    // The interval is in battle seconds and is divided by the speed to get the waiting time.
    // Looking 0.3 seconds before its end and 0.1 after hems the end in.
    game->Wait(row.CharInterval / Puzzle().Speed - 0.3);
    EXPECT_TRUE(FirstCard().IsRunCoolTime());
    game->Wait(0.4);
    EXPECT_FALSE(FirstCard().IsRunCoolTime());

    Profile().MP = row.MP - 1;
    game->Tap("Card1");
    EXPECT_EQ(Puzzle().testPopulation, row.Population);

    // The cap is only shown.
    Puzzle().AddPopulation(1000);
    Profile().MP = row.MP;
    game->Tap("Card1");
    EXPECT_EQ(Puzzle().testPopulation, 1000 + 2 * row.Population);
}

TEST_F(BattleControls, ADragUpOrDownChangesTheDeck) {
    EnterLobby();
    // Brings another hero into the sixth place, which is Card6 in the second deck. The swap comes
    // before the stage starts, so that the battle begins with this team.
    std::swap(Profile().Team1[1], Profile().Team1[5]);
    StartStage(1);
    const Vec2 card = inspect::FlipY(Camera::Ui()->WorldToScreen(FirstCard().GetNode().Position()));
    game->Drag(card, card + Vec2(100, -20));
    EXPECT_EQ(Puzzle().Decks().ActiveDeckNum(), 1);
    // A few pixels a frame, as a mouse moves.
    game->Drag(card, card - Vec2(0, 50));
    EXPECT_EQ(Puzzle().Decks().ActiveDeckNum(), 2);
    // A drag that starts on a card must not summon its hero.
    EXPECT_EQ(Puzzle().testPopulation, 0);
    Play("wait 0.5\n tap Card6");
    EXPECT_GT(Puzzle().testPopulation, 0);
    game->Drag(card, card + Vec2(0, 50));
    EXPECT_EQ(Puzzle().Decks().ActiveDeckNum(), 1);
}

TEST_F(BattleControls, ManaUpgradesRaiseTheCeilingUntilTheLastStep) {
    EnterStage(1);
    Profile().MP = Table().InitMaxMPUp - 5;
    game->Tap("ManaUpgrade/Buy");
    EXPECT_EQ(Puzzle().maxUpStep, 0);
    const auto caption = [] { return Node::Root().Find("ManaUpgrade/Caption")->Get<Label>(); };
    EXPECT_EQ(caption()->FontSize(), 42);
    Profile().MP = Table().InitMaxMPUp;
    game->Step();
    EXPECT_EQ(caption()->FontSize(), 42);
    EXPECT_EQ(caption()->color, Color::FromRgba(0xFFFFFFFF));

    // Presses once more than there are steps. The mana is set to the exact price, which rises by
    // IncMaxMPUp a step, so a paid press leaves less than 1, with room for what comes back
    // meanwhile. The last press finds no step left and takes nothing.
    for (int press = 0; press <= Table().MaxMPStep; ++press) {
        Profile().MP = Table().InitMaxMPUp + press * Table().IncMaxMPUp;
        game->Tap("ManaUpgrade/Buy");
        EXPECT_EQ(Profile().MP < 1, press < Table().MaxMPStep);
    }
    game->Expect("ManaUpgrade/Price", "MAX");
    // Mana above the ceiling is cut down to it.
    Profile().MP = 9999;
    Play("wait 0.1\n expect Mana 250/250");
}

TEST_F(BattleControls, TheClockFollowsTheSpeedSkipsPausesAndEndsTheBattle) {
    EnterStage(1);
    Play("wait 9.6\n tap PauseButton\n wait 30\n tap Pause/Close\n wait 0.1");
    // The thirty seconds of pause do not count. After this, 2 seconds at the fast speed take the
    // reading from 13 to 18.
    EXPECT_EQ(BattleSeconds(), 13);
    Play("tap SpeedButton\n wait 2");
    EXPECT_EQ(BattleSeconds(), 18);
    EXPECT_EQ(StageClearInfo::instance->ClearStar, 3);
    EXPECT_EQ(PPManager::GetUserSpeed(), PuzzleManager::kFastSpeed);

    Play("clock 70\n wait 0.2");
    EXPECT_EQ(StageClearInfo::instance->ClearStar, 2);
    Play("clock 120\n wait 0.2");
    EXPECT_TRUE(Puzzle().stageFailInfoObj->ActiveSelf());
}

TEST_F(BattleControls, AutomaticModeIsOfferedOnlyAfterThreeStarsAndTheCameraFollowsAtFirst) {
    EnterLobby();
    PPManager::SetStageAuto(1);
    const auto placeOf = [](std::string_view button) {
        return playtest::FindNodes("Toggles/" + std::string(button)).at(0)->LocalPosition().x;
    };
    // The places are read in the lobby, before a battle moves the buttons. With the automatic one
    // hidden, the other two each move up by one place.
    const float autoPlace = placeOf("AutoButton");
    const float speedPlace = placeOf("SpeedButton");
    StartStage(1);
    EXPECT_FALSE(Puzzle().IsAuto);
    EXPECT_FALSE(game->IsOnScreen("AutoButton"));
    EXPECT_FALSE(Puzzle().IsCameraFollow);
    EXPECT_EQ(placeOf("SpeedButton"), autoPlace);
    EXPECT_EQ(placeOf("CameraButton"), speedPlace);

    game->Tap("CameraButton");
    FellCamp(false);
    WaitForEnd();
    Puzzle().stageClearInfoObj->SetActive(false);
    // The quick win has earned three stars, so the setting saved at the start now takes hold and
    // the speed button is back at its own place.
    StartStage(1);
    EXPECT_TRUE(Puzzle().IsAuto);
    EXPECT_TRUE(Puzzle().IsCameraFollow);
    EXPECT_EQ(placeOf("SpeedButton"), speedPlace);
}

TEST_F(BattleControls, AForcedSkillIsPaidOnlyWhenTheHeroObeys) {
    EnterStage(1);
    const Ref<CharBase> hero = SummonAndTouchHero();
    Play("tap SkillPanel/Force\n tap SkillPanel/Force");
    EXPECT_EQ(hero->State(), FSM_State::SkillState);
    // Two taps cost 50 once, so the tap that the hero does not obey is free.
    EXPECT_EQ(Profile().AP, Table().InitAP - 50);
}

TEST_F(BattleControls, ASkillTextGetsItsValuesInThePanelAndOnTheHeroScreen) {
    EnterStage(1);
    // No shipped text has a place for a value.
    std::string texts = ReadWholeFile(DataPath("text/EN.toml"));
    const std::string entry = "[SkillDesc]\nsquire = ";
    // The new text goes in before the old one, and the # turns the old one into a TOML comment.
    // The entry is searched together with its section header, so squire must be the first key
    // there.
    texts.insert(texts.find(entry) + entry.size(), "\"Hits for {0}%\" # ");
    const TempFolder reworded;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the folder is opened next.
    std::ofstream(reworded.Path() + "/EN.toml") << texts;
    localization::Open(reworded.Path());
    const double value = SkillTable::instance->FindSkillInfo("squire")->SkillItemList.front().SkillValue;
    const std::string filled = Format("Hits for {0}%", value);

    const Ref<CharBase> hero = SummonAndTouchHero();
    game->Expect("SkillPanel", filled);
    PopupManager::instance->ShowCharInfoManager(PopupCharInfoType::DummyChar, hero->gd_Char());
    Play("wait 0.5\n tap SkillTab\n wait 0.1");
    game->Expect("CharActSkillItem", filled);
}

TEST_F(BattleControls, TheSkillPanelClosesWhenItsHeroLeavesTheField) {
    EnterStage(1);
    const Ref<CharBase> hero = SummonAndTouchHero();
    ASSERT_TRUE(game->IsOnScreen("SkillPanel"));
    // Its object comes back from the pool as another fighter within the frame.
    Battle().RemoveCharFromTeam(true, hero, false);
    // No frame passes between the removal and the new spawn, so a panel that asked just whether
    // the object is active would stay open.
    hero->DestroyMe();
    Battle().SpawnMyUnit(GameData::instance->GetGDCharFromObjectId(Profile().Team1[0]));
    game->Step();
    EXPECT_FALSE(game->IsOnScreen("SkillPanel"));
}

TEST_F(BattleControls, CoinsPayOneByOneInABattleAndAtOnceAfterIt) {
    EnterStage(1);
    const int gold = Profile().Gold;
    // In a battle the coins are cut to whole numbers one by one, so 3 of 2.9 pay 3 * 2 = 6. Paid
    // at once after it, the same drop is cut as a sum: 8.7 gives 8.
    GameMoneyGetEff::instance->ShowGold({20, 20, 0}, 3, 2.9);
    game->Wait(1.2);
    EXPECT_EQ(Profile().Gold, gold);
    game->Wait(0.8);
    EXPECT_EQ(Profile().Gold, gold + 6);
    game->Expect("TopBar/Gold", "6");

    // A drop of more coins than are ever thrown pays the same in fewer.
    const size_t piecesOut = Pool_Battle::Get().Spawned().size();
    GameMoneyGetEff::instance->ShowGold({20, 20, 0}, 1001, 3.5);
    game->Wait(0.3);
    EXPECT_LE(Pool_Battle::Get().Spawned().size(), piecesOut + 30);
    game->Wait(2);
    // Fewer pieces carry the full sum: 3.5 is cut to 3, and 1001 of them make 3003.
    EXPECT_EQ(Profile().Gold, gold + 6 + 3003);

    Battle().LoseBattle();
    GameMoneyGetEff::instance->ShowGold({20, 20, 0}, 3, 2.9);
    game->Wait(0.2);
    EXPECT_EQ(Profile().Gold, gold + 6 + 3003 + 8);

    Profile().Cash = 3, Profile().FreeCash = 10;
    GameMoneyInfo::instance->DecreaseCash(5);
    // Cash goes first: 3 of the 5 come from it and the other 2 from FreeCash.
    EXPECT_EQ(std::pair(Profile().Cash, Profile().FreeCash), std::pair(0, 8));
}

TEST_F(BattleControls, WhatNoScreenOffersStillWorks) {
    EnterStage(1);
    const int gems = Profile().Cash;
    GameMoneyGetEff::instance->ShowCash({20, 20, 0}, 6, 2.5);
    GameMoneyGetEff::instance->ShowOrb({20, 20, 0}, 2, 1);
    Play("tap Card1\n wait 2");
    EXPECT_EQ(Profile().Cash, gems + 4 * 2);

    SameCharViewer::instance->InitSameCharViewer(GameData::instance->GetGDCharFromObjectId(Profile().Team1[0]));
    Play("wait 0.1\n tap SameHeroList/BgSprite");
    EXPECT_EQ(Profile().AP, Table().InitAP - 50);

    CharInfoAdmin::instance->SetActive(true);
    CharInfoAdmin::instance->SetCharInfoAdmin(Battle().GetFirstPosUnit());
    EXPECT_THAT(game->Dump(), testing::HasSubstr("Name = squire"));

    Puzzle().RunRestartGameSetting();
    game->Wait(1.5);
    EXPECT_EQ(std::pair(Profile().MP, Profile().AP), std::pair(0.0f, Table().InitAP));
    game->Wait(1);
    Puzzle().GoMenu();
    game->WaitFor("Lobby/Battle", 3);
}

TEST_F(BattleControls, ABattleThatIsLostUnderTheTutorialDoesNotStartLater) {
    EnterLobby();
    Profile().IsTutorial = false;
    MenuManager::instance->LeaveForBattle();
    Battle().StartStageBattle();
    game->WaitFor("Tutorial/Next");
    FellCamp(true);
    WaitForEnd();
    EXPECT_FALSE(game->IsOnScreen("Tutorial/Next"));
    // With the tutorial marked as done, a start still waiting for it would go on now, and 7
    // seconds give it time to show.
    Profile().IsTutorial = true;
    game->Wait(7);
    EXPECT_FALSE(Puzzle().isReady);
}

TEST_F(BattleControls, ThePvPOpponentSummonsAndGrowsStronger) {
    EnterLobby();
    // The rival gets the player's own team and heroes, and has to be in place before the PvP
    // battle starts.
    Battle().otherPvPUserInfo = std::make_shared<PvPUserInfo>(
        PvPUserInfo{{.platformUserId = "rival", .pvpTeam = Profile().Team1, .charList = GameData::instance->charList}});
    MenuManager::instance->LeaveForBattle();
    Battle().StartPvPBattle();
    WaitForBoard();
    game->WaitUntil([] { return Battle().GetUnitEnemy().size() > 2; }, "the opponent does not summon");
    EXPECT_GT(GameData::instance->pvpEnemyStateInfo.PuzzleAddAtk, 0);
    EXPECT_TRUE(game->IsOnScreen("AutoButton"));
}

}  // namespace
}  // namespace velmora::test
