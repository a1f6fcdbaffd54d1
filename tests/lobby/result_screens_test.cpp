/*
 * Brings battles to their end and checks what the result screens show, pay and save, and how
 * Retry, back and the next battle carry on from them. The first group ends a battle by calling
 * BattleManager directly, so a test can fix the loot and the outcome beforehand. The second fells
 * a camp in a played battle, because it looks at touches that arrive while the result is coming
 * up. Payments are mostly checked in the saved profile, often after repeating the action that must
 * not pay twice.
 */
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_test.h"
#include "battle/flow/new_battle_enemy_char.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widget.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/lobby_figure.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_char_info_manager.h"
#include "lobby/stage_clear_info.h"
#include "lobby/stage_fail_info.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "playtest/node_query.h"
#include "puzzle/puzzle_manager.h"
#include "shop/capsule_cards.h"
#include "support/game_test.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {

namespace {

class ResultScreensTest : public test::GameTest {
protected:
    ResultScreensTest() {
        Start();
        Play("wait-for Lobby\n wait 2");
        Profile().IsTutorial = true;
    }

    static GD_UserInfo& Profile() { return GameData::instance->userInfo; }

    void EnterStage(int stage) {
        // The stage is set as both current and best, so it is unlocked as well as chosen when the
        // battle window opens.
        Profile().CurrStage_Easy = Profile().BestStage_Easy = stage;
        Play("tap Lobby/Battle\n wait 0.5\n tap Ready\n wait 0.5");
        StartPrepared();
    }
    void StartPrepared() {
        game->Tap("Preparation/Start");
        AwaitBattle();
    }
    void AwaitBattle() {
        // Retry starts a battle without the preparation screen, so this wait is kept apart from
        // the tap on Start. It must pass before a test ends the battle.
        game->WaitUntil([] { return !BattleManager::instance->IsBattleDone; }, "no battle started");
        game->Wait(7);
    }
    void Win(HaveCapsule capsules = {}) {
        // Replaces whatever the battle has dropped so far, which makes the rewards exact. Without
        // an argument, the win brings no capsules.
        Profile().HaveCapsuleCnt = capsules;
        BattleManager::instance->OnStageClear();
        Play("wait-for StageClear\n wait 1");
    }
    void Lose() {
        BattleManager::instance->OnStageFail();
        Play("wait-for StageFail\n wait 1");
    }
};

TEST_F(ResultScreensTest, AWinSavesTheCampBonusEveryTimeAndTheStageRewardOnce) {
    Profile().LabCampBuffs = {{LabBuffTable::instance->GetLabBuff(MyStrings::camp_goldget), 10}};
    const int bonus = ToInt(LabBuffTable::CampBuffValue(MyStrings::camp_goldget, BuffType::BattleGoldUp));
    // A bonus of 0 would make one payment and two look the same.
    ASSERT_GT(bonus, 0);
    Profile().Gold = 0;
    EnterStage(1);
    Win();
    const int stageReward = std::stoi(StageClearInfo::instance->StageInfo.SpRewardValue);
    game->Expect("Loot/Gold", "0+" + std::to_string(bonus));
    EXPECT_EQ(PPManager::GetUserInfo()->Gold, stageReward + bonus);

    game->Tap("StageClear/Retry");
    AwaitBattle();
    Win();
    // The second win adds the camp's bonus but not the stage's reward, which is shown faded as
    // already paid.
    EXPECT_EQ(PPManager::GetUserInfo()->Gold, stageReward + 2 * bonus);
    const Ref<Node> paidBefore = StageClearInfo::instance->GetNode().Find("Special/Reward");
    EXPECT_FLOAT_EQ(paidBefore->Children().at(0)->Get<Widget>()->Alpha(), 0.4f);
}

TEST_F(ResultScreensTest, MoreThanFiveCapsulesAreAllGrantedAndSaved) {
    CommonTable::instance->CapsuleRewardOpenRate = {0, 100, 0};
    EnterStage(1);
    Win({.NormalCapsuleCnt = 6, .URareCapsuleCnt = 3});
    // Read before the capsules are opened on screen: the win itself grants and saves all 6 + 3 =
    // 9, and opening them only shows what they held.
    const GD_UserInfo saved = *PPManager::GetUserInfo();
    EXPECT_EQ(saved.CurrentAchieveValue.CapsuleAccu, 9);
    // The payout of a capsule varies, so the check uses the least that each kind may pay. Six
    // normal and three rarer capsules together set the lower bound.
    EXPECT_GE(saved.FreeCash, 6 * CommonTable::instance->MinStageEasyCapsuleGetCash[0] +
                                  3 * CommonTable::instance->MinStageEasyCapsuleGetCash[3]);
    Play("tap OpenCapsules\n wait 1");
    EXPECT_EQ(StageClearInfo::instance->GetNode().GetAllInChildren<GetCapsuleMoneyItem>().size(), 9u);
}

TEST_F(ResultScreensTest, RetryReplaysTheStageWhoseClearWasCapped) {
    // The clear of stage 3 would move on to stage 4, but the cap holds it at 3. Retry therefore
    // must not work out its stage by stepping back from the current one.
    CommonTable::instance->MaxStage = 3;
    EnterStage(3);
    Win();
    ASSERT_EQ(Profile().CurrStage, 3);
    EXPECT_FALSE(game->IsOnScreen("Clock/Timer"));
    game->Tap("StageClear/Retry");
    AwaitBattle();
    EXPECT_TRUE(game->IsOnScreen("Clock/Timer"));
    EXPECT_EQ(Profile().CurrStage, 3);
}

TEST_F(ResultScreensTest, AResultHidesTheTrayAndTheNewEnemyCardUntilTheNextBattle) {
    const auto isShown = [](std::string_view query) {
        return std::ranges::any_of(playtest::FindNodes(query), &Node::ActiveInHierarchy);
    };
    EnterStage(1);
    // The card is switched on by hand, so that finding it hidden after the loss proves that the
    // result hid it.
    NewBattleEnemyChar::instance->SetActive(true);
    Lose();
    EXPECT_FALSE(isShown("Controls/Tray"));
    EXPECT_FALSE(isShown("Toggles/NewEnemy"));

    game->Tap("StageFail/Retry");
    AwaitBattle();
    EXPECT_TRUE(game->IsOnScreen("ManaUpgrade/Buy"));
    EXPECT_TRUE(game->IsOnScreen("CampShot/Fire"));
    Win();
    EXPECT_FALSE(isShown("Controls/Tray"));
}

TEST_F(ResultScreensTest, CapsuleHeroesAreCountedOnceHoweverOftenTheNextStageIsRetried) {
    CommonTable::instance->CapsuleRewardOpenRate = {0, 0, 100};
    EnterStage(1);
    Win({.NormalCapsuleCnt = 2});
    // Going back from the result leads to the preparation for another battle. The two heroes from
    // the capsules must stay at a count of 2 through both starts.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("back\n wait 0.5");
        StartPrepared();
        EXPECT_EQ(Profile().CurrentAchieveValue.CharAccu, 2);
        Lose();
    }
}

TEST_F(ResultScreensTest, TheVideoPaysItsGoldOnce) {
    EnterStage(1);
    // Sets the gold gathered in the battle to a known amount, from which the video's pay is worked
    // out. It is set while the battle runs, before the win reads it.
    PuzzleManager::instance->RealGetStageGoldValue = 100;
    Win();
    const int gold = Profile().Gold;
    for (int attempt = 0; attempt < 2; ++attempt) Play("tap StageClear/Video\n wait 6");
    EXPECT_EQ(PPManager::GetUserInfo()->Gold, gold + 100 * CommonTable::instance->AdStageGoldGet);
    EXPECT_EQ(PPManager::GetUserGotAdRewardCount(), 1);
}

TEST_F(ResultScreensTest, ASecondTapOnTheGemRetryIsSwallowed) {
    const int price = CommonTable::instance->StageAtkUpCash;
    // Cash is spent before FreeCash. At a price of 50, the player holds 1 + 100; the retry takes
    // the 1 and 49 more, leaving 0 and 51, which is the price plus 1.
    Profile().Cash = 1;
    Profile().FreeCash = 2 * price;
    EnterStage(1);
    MenuManager::instance->IsAdRetry = true;
    Lose();
    game->Tap("StageFail/Gems");
    // The driver throws when a button cannot take the tap, so the second tap must be refused, not
    // merely cost nothing.
    EXPECT_THROW(game->Tap("StageFail/Gems"), Error);
    AwaitBattle();
    EXPECT_EQ(Profile().Cash, 0);
    EXPECT_EQ(Profile().FreeCash, price + 1);
    EXPECT_TRUE(BattleManager::instance->IsUnitAtkPower5X);
}

TEST_F(ResultScreensTest, ABattleAfterLeavingThroughPausePlaysOnScreen) {
    EnterStage(1);
    Play("tap PauseButton\n wait 0.5\n tap Pause/Leave\n wait 3");
    EXPECT_EQ(LobbyCharManager::instance->GetNode().GetAllInChildren<LobbyCharBase>().size(), 4u);
    // The flag is set as if a battle were still on. Entering stage 2 must nevertheless leave the
    // menu and show the battle.
    StageCharInfoManager::instance->IsBattle = true;
    EnterStage(2);
    EXPECT_FALSE(MenuManager::instance->IsMenu);
    EXPECT_TRUE(game->IsOnScreen("PauseButton"));
}

TEST_F(ResultScreensTest, TheTenthStageAsksForAReviewOnce) {
    EnterStage(10);
    Win();
    Play("tap MsgBox/No\n wait 0.5\n tap StageClear/Retry");
    AwaitBattle();
    Win();
    EXPECT_FALSE(game->IsOnScreen("MsgBox/No"));
}

/// The spot where a widget lies, in the driver's points, whether or not its screen shows.
Vec2 TapSpot(const Node& node) {
    // The spot is worked out from the node's own rectangle and camera, so it is known before the
    // screen comes up. WorldToScreen counts y from the other edge than the driver does, hence the
    // flip.
    const Ref<Camera> camera = Camera::Seeing(node);
    const Vec2 world = node.LocalToWorld()(node.Get<Widget>()->LocalRect().Centre());
    return inspect::FlipY(camera->WorldToScreen(world));
}

using ResultGuard = test::BattleTest;

// A finger that was busy on the battle as it ended lands on the result's buttons, which come up where the summon
// cards and the spells were.
TEST_F(ResultGuard, AResultScreenTakesNoTapAtFirstNorAnyTouchThatCameDownBeforeIt) {
    struct Case {
        std::string button;
        bool isPvP = false;
        bool isWin = false;
    };
    const Case cases[] = {
        {"StageClear/OpenCapsules", false, true},
        {"StageFail/Home", false, false},
        {"PvPWin/OpenCapsule", true, true},
        {"PvPLose/Home", true, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.button);
        EnterLobby();
        if (one.isPvP) {
            // The rival fields a copy of the player's first hero and seven blank slots, which is
            // enough to start a match without a real opponent.
            const GD_Char hero = GameData::instance->charList.at(0);
            Battle().otherPvPUserInfo = std::make_shared<PvPUserInfo>(PvPUserInfo{{
                .platformUserId = "rival",
                .pvpTeam = {hero.objectId, "Blank", "Blank", "Blank", "Blank", "Blank", "Blank", "Blank"},
                .charList = {hero},
            }});
            MenuManager::instance->PvPStart();
            game->WaitUntil([] { return Battle().GetMyCamp(true) && Battle().GetMyCamp(false); }, "no camps");
            WaitForBoard();
        } else {
            StartStage(1);
            // Gives the clear screen a capsule to open, since its OpenCapsules button is what this
            // case taps.
            Profile().HaveCapsuleCnt.NormalCapsuleCnt = 1;
        }
        const Vec2 spot = TapSpot(*playtest::FindNodes(one.button).at(0));
        constexpr int kHeld = 1;
        // This finger comes down while the battle still runs and is lifted over the button after
        // the result has opened. Input takes the flipped point, so the spot is turned back.
        Input::Post(TouchEvent{.id = kHeld, .phase = TouchPhase::Began, .position = inspect::FlipY(spot)});
        game->Step();

        FellCamp(!one.isWin);
        game->WaitFor(one.button);
        // The tap by position shows that an early touch does nothing, and the tap by name that the
        // button refuses it.
        game->Tap(spot);
        EXPECT_THROW(game->Tap(one.button), Error);
        game->Wait(1);
        Input::Post(TouchEvent{.id = kHeld, .phase = TouchPhase::Ended, .position = inspect::FlipY(spot)});
        game->Wait(1);
        // The old finger has been lifted after the guard's time, yet the button must not count it
        // as a press. The new tap below must work, so the guard cannot block for good.
        EXPECT_TRUE(game->IsOnScreen(one.button));

        game->Tap(one.button);
        game->Wait(2);
        EXPECT_FALSE(game->IsOnScreen(one.button));
    }
}

// The tenth stage's question comes up by itself, a second into a clear screen that opened in the battle's slow motion,
// when the summary takes touches again, over the board where a finger may still be swiping: half a second of its own
// passes before it answers one.
TEST_F(ResultGuard, TheReviewQuestionTakesNoTapForHalfASecondFromItsShowing) {
    EnterLobby();
    StartStage(10);  // of two waves
    WinWave();
    FellCamp(false);
    game->WaitFor("StageClear");
    EXPECT_LT(Time::Scale(), 1) << "the battle's slow motion is over";
    game->WaitFor("MsgBox/Yes");
    const Vec2 yes = TapSpot(*playtest::FindNodes("MsgBox/Yes").at(0));
    // The tap at 0.3 seconds falls inside the half second and is ignored. After another 0.3
    // seconds the question is over half a second old, so the same button answers.
    game->Wait(0.3);
    game->Tap(yes);
    game->Step(2);
    EXPECT_TRUE(game->IsOnScreen("MsgBox/Yes"));
    // Opened links are recorded in this file, so its absence shows that the early tap did not
    // reach the store.
    EXPECT_FALSE(Services().files.Exists("links.jsonl")) << "the store page opened";

    game->Wait(0.3);
    game->Tap("MsgBox/Yes");
    game->Step(2);
    EXPECT_FALSE(game->IsOnScreen("MsgBox/Yes"));
    EXPECT_TRUE(Services().files.Exists("links.jsonl"));
}

}  // namespace

}  // namespace velmora
