// The back key in a battle and on its result screens. The lobby's cases are in core/popup_hub_test.cpp.
#include "battle/flow/battle_test.h"
#include "core/popups/popup_manager.h"
#include "puzzle/tutorial_manager.h"

namespace velmora::test {
namespace {

using Names = std::vector<std::string>;

/// Plays `before`, presses back, and then finds exactly these screens and popups, bottom first.
struct Press {
    // Script lines to play first; empty to press back on what the last press left.
    std::string before;
    Names leaves;
};

class BackKey : public BattleTest {
protected:
    // Lists the lobby, then the result screens in a fixed order, then the popup stack. In a battle
    // with nothing open the list is empty.
    static Names OpenScreens() {
        Names names;
        if (MenuManager::instance->IsMenu) names.push_back("Lobby");
        for (const Ref<Node>& result :
             {Board().stageClearInfoObj, Board().stageFailInfoObj, Board().pvpWinInfoObj, Board().pvpLoseInfoObj}) {
            if (result->ActiveSelf()) names.push_back(result->name);
        }
        for (const StackPopupItem& popup : PopupManager::instance->GetPopupStack()) names.push_back(popup.go->name);
        return names;
    }

    void Follow(const std::vector<Press>& presses) {
        for (const auto& [before, leaves] : presses) {
            // The first wait lets the opened screen settle before the key, the second lets the
            // closing or the change of scene finish.
            Play(before + "\n wait 0.5\n back\n wait 3");
            // A mismatch ends this list of presses, but the test that called Follow goes on.
            ASSERT_EQ(OpenScreens(), leaves) << "after: " << before;
        }
    }

    void EndBattle(bool isWon) {
        WaitForBoard();
        // The flag is turned round: a win passes false, which fells the enemy's camp.
        FellCamp(!isWon);
        WaitForEnd();
        game->Wait(2);
    }

    void PlayMatch(bool isWon) {
        // Needs the channel list on screen, so each match has to be left for the channels before
        // the next.
        Play("tap Bronze/Enter\n wait-for PvPPreview\n wait 0.5\n tap Fight\n wait 3");
        EndBattle(isWon);
    }
};

TEST_F(BackKey, TurnsTheTutorialThenPausesAndResumes) {
    EnterLobby();
    // False means that the tutorial is still to be played; it turns true with the last page.
    Profile().IsTutorial = false;
    // Back comes with no wait after Start, while the scene is changing, and must neither stop the
    // change nor ask to quit.
    Play("tap Lobby/Battle\n wait 1\n tap Ready\n wait 1\n tap Preparation/Start\n back");
    EXPECT_TRUE(BattleSceneWarp::instance->GetNode().ActiveSelf());
    EXPECT_FALSE(game->IsOnScreen("QuitBox/Quit"));

    Play("wait-for Tutorial/Next\n wait 2\n back");
    // One press has turned one page; the next press ends the tutorial.
    EXPECT_EQ(TutorialManager::instance->TutorialStep(), 2);
    EXPECT_FALSE(Profile().IsTutorial);
    game->Back();
    EXPECT_TRUE(Profile().IsTutorial);

    game->Back();
    EXPECT_FALSE(Board().IsPause) << "during the start wait";
    WaitForBoard();
    // A loading display must not keep back from pausing the battle.
    PopupManager::instance->ShowLoading();
    Play("back\n wait-for Pause/Close 0.5");
    EXPECT_EQ(Time::Scale(), 0);
    PopupManager::instance->HideLoading();
    game->Back();
    EXPECT_FALSE(Board().IsPause);
    EXPECT_EQ(Time::Scale(), 1);

    // An enemy's page pauses the battle too. Back closes the page, and that resumes it.
    Follow({{"tap NewEnemy", {}}});
    EXPECT_FALSE(Board().IsPause);

    FellCamp(false);
    // The battle is decided by now, so back must not pause it or open anything.
    game->WaitUntil([] { return Board().IsCameraSlowMotion; }, "the camera does not slow down");
    game->Back();
    EXPECT_FALSE(Board().IsPause);
    EXPECT_EQ(OpenScreens(), Names{});
}

TEST_F(BackKey, LeavesAVictoryThroughThePreparation) {
    EnterStage(1);
    // Gives the player a capsule for the OpenCapsules step below.
    Profile().HaveCapsuleCnt.NormalCapsuleCnt = 1;
    EndBattle(true);
    Follow({{"tap StageClear/StarRules", {"StageClear"}}, {"tap OpenCapsules", {"StageClear"}}});
    EXPECT_TRUE(game->IsOnScreen("OpenCapsules"));
    // Back on the result opens the preparation over it. From the hero's screen, four deep, a
    // single press then leads to the stage selection in the lobby.
    Follow({
        {"", {"StageClear", "Preparation"}},
        {"tap Preparation/Team\n wait 0.5\n tap Cards/squire\n wait 0.5\n tap WhereToGet",
         {"StageClear", "Preparation", "Roster", "HeroScreen"}},
        {"", {"Lobby", "StageSelect"}},
    });
    // A new battle must start from there with none of the old screens left over it.
    Play("tap Ready\n wait 1\n tap Preparation/Start\n wait 3");
    WaitForBoard();
    EXPECT_EQ(OpenScreens(), Names{});
}

TEST_F(BackKey, LeavesADefeatThroughThePreparation) {
    EnterStage(1);
    EndBattle(false);
    Follow({{"", {"StageFail", "Preparation"}}});
    // Fights again straight from the defeat, without passing through the lobby.
    Play("tap Preparation/Start\n wait 3");
    EXPECT_EQ(OpenScreens(), Names{});
    EndBattle(false);
    // Three presses peel off one stage each, down to the bare lobby.
    Follow({{"", {"StageFail", "Preparation"}}, {"", {"Lobby", "StageSelect"}}, {"", {"Lobby"}}});
}

TEST_F(BackKey, LeavesASearchAndAMatchForTheChannels) {
    options.save = playtest::PreparedSave::mid;
    EnterLobby();
    Play("tap Lobby/PvP\n wait-for PvPChannels\n wait 0.5");
    const Names channels{"Lobby", "PvPChannels"};
    // Back calls off the search for an opponent.
    Follow({{"tap Bronze/Enter", channels}});

    const std::string preview = "tap NextMatch\n wait-for PvPPreview\n wait 0.5";
    for (const std::string result : {"PvPWin", "PvPLose"}) {
        const bool isWon = result == "PvPWin";
        // After a win the capsule has to be opened before the buttons can be tapped; after a
        // defeat they are there at once.
        const std::string toButtons = isWon ? "tap OpenCapsule\n wait 1\n" : "";
        PlayMatch(isWon);
        if (isWon) Follow({{"tap PvPWin/StarRules", {result}}, {toButtons, {result}}});
        Follow({{"", channels}});

        PlayMatch(isWon);
        // The first press calls off the new search, so NextMatch is tapped again for the preview,
        // now without the capsule step. The last press leaves the preview and the result together.
        Follow({
            {toButtons + "tap NextMatch", {result}},
            {preview + "\n tap PvPPreview/EditTeam", {result, "PvPPreview"}},
            {"tap Opponent/StageDeckCharItem", {result, "PvPPreview"}},
            {"", channels},
        });
    }
}

}  // namespace
}  // namespace velmora::test
