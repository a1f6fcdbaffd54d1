/*
 * Plays on the five-by-five board of a running stage and checks what lines, moves, hints and
 * rebuilds do to the profile, the fighters, the sound and the screen. A test typically deals a
 * known grid, swipes or matches on it and then lets game time run, since many results come later
 * than the call. The last test mixes random actions and, while the board is at rest, checks that
 * its cells and blocks still agree.
 */
#include <algorithm>
#include <map>
#include <set>

#include "battle/units/pool_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_contents.h"
#include "puzzle/puzzle_test.h"
#include "tables/common_table.h"

namespace velmora::test {
namespace {

class BoardPlay : public PuzzleTest {
protected:
    BoardPlay() { EnterStage(1); }

    // Needs a board that has a move, since the hint is dereferenced directly.
    static bool ShowsHint() { return Blocks().BlockAt(FindHint(Blocks().Kinds())->from)->IsHintShown(); }

    static int PooledOnPanel() {
        return std::ranges::count_if(Pool_UI::Get().Spawned(), [](Ref<Node> copy) {
            return copy->IsWithin(PuzzleContents::instance->GetNode());
        });
    }

    // Meant for a board at rest, as positions must match exactly. The ids catch one block held by
    // two cells, and the child count catches a block left under the board that no cell holds.
    static testing::AssertionResult EveryCellHoldsOneBlock() {
        std::set<int> seen;
        for (const Cell cell : Blocks().Kinds().Cells()) {
            const Ref<PuzzleBlock> block = Blocks().BlockAt(cell);
            const bool isInPlace = block && block->GetNode().ActiveInHierarchy() &&
                                   block->GetNode().LocalPosition() == PuzzleBoard::PlaceOf(cell);
            if (!isInPlace || !seen.insert(block->Id()).second) {
                return testing::AssertionFailure() << "cell " << cell.x << " " << cell.y;
            }
        }
        if (Blocks().GetNode().ChildCount() != std::ssize(seen)) return testing::AssertionFailure() << "a stray block";
        return testing::AssertionSuccess();
    }
};

TEST_F(BoardPlay, EachKindFeedsItsOwnCounter) {
    const CommonTable& table = *CommonTable::instance;
    constexpr float kRegained = 3;

    Profile().MP = 0;
    Match('b');
    // Mana also comes back by itself while the match plays, so a surplus from 0 to 3 is accepted.
    EXPECT_NEAR(Profile().MP, table.InitPuzzleMPGet + kRegained / 2, kRegained / 2);
    Match('p');
    EXPECT_EQ(Profile().SP, table.InitPuzzleSPGet);

    // At full mana the yellow line adds nothing to it, but its SP part is still paid.
    Profile().MP = table.InitMaxMP;
    Match('y');
    EXPECT_EQ(Profile().MP, table.InitMaxMP);
    EXPECT_EQ(Profile().SP, table.InitPuzzleSPGet + table.InitPuzzleMPSPGet);

    game->Tap("Card1");
    const Ref<CharBase> hero = Battle().GetUnitFriend().back();
    const double attack = hero->currCharStat().Atk;
    CalmBoard();
    Match('g');
    game->Expect("AttackBonus", "+2%");
    EXPECT_NEAR(hero->currCharStat().Atk, attack * 1.02, 1e-6);
    EXPECT_EQ(Profile().AP, table.InitAP);
}

TEST_F(BoardPlay, RedBlocksStrikeTheEnemyFightersALittleLaterButNotTheCamp) {
    game->WaitUntil([] { return static_cast<bool>(Battle().GetFirstPosUnitByEnemy()); }, "no enemy comes");
    const Ref<CharBase> enemy = Battle().GetFirstPosUnitByEnemy(), camp = Battle().GetEnemyCamp();
    const double health = enemy->currCharStat().Hp, campHealth = camp->currCharStat().Hp;
    Match('r');
    CalmBoard();
    game->Wait(0.4);
    // The first wait ends before the blow lands and the second after it. A fighter with less
    // health than the damage ends at 0.
    EXPECT_EQ(enemy->currCharStat().Hp, health);
    game->Wait(0.5);
    EXPECT_EQ(enemy->currCharStat().Hp, std::max(health - CommonTable::instance->InitPuzzleDamage, 0.0));
    EXPECT_EQ(camp->currCharStat().Hp, campHealth);
}

TEST_F(BoardPlay, AWrongMoveIsTakenBackAndASwipeOffTheEdgeDoesNothing) {
    CalmBoard();
    Swipe({0, 4}, {1, 4});
    EXPECT_TRUE(Blocks().IsMoving());
    game->Wait(0.3);
    Swipe({0, 0}, {-1, 0});
    EXPECT_FALSE(Blocks().IsMoving());
    EXPECT_TRUE(AreAlike(Blocks().Kinds(), GridWithOneMove('b')));
    EXPECT_EQ(Blocks().ComboCount, 0);
}

TEST_F(BoardPlay, AFallThatFormsALineIsACombo) {
    Blocks().Deal(DrawnGrid({"gyrgy", "rgyrg", "yrgyr", "gpbgy", "bbppr"}));
    // The swap makes bbb in the bottom row. When it is gone, the three columns drop by one and
    // that row reads gpppr, which is the second line.
    Swipe({2, 1}, {2, 0});
    game->WaitFor("ComboLabel", 1);
    game->Expect("ComboLabel", "Combo 2");
}

TEST_F(BoardPlay, EachComboOfACascadeLastsItsOwnTime) {
    // Its first line brings down a second, and that one a third.
    Blocks().Deal(DrawnGrid({"gyrgy", "rgyrg", "yrgyr", "gpbgy", "bbppr"}));
    // With ppp gone as well, the row above the bottom reads ygyyy, so the third line needs no new
    // block.
    Swipe({2, 1}, {2, 0});
    std::map<std::string, std::pair<int, int>> shownFrames;
    size_t mostAtOnce = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game->Step();
        const auto labels = Node::Root().Find("Combos")->GetAllInChildren<Label>();
        mostAtOnce = std::max(mostAtOnce, labels.size());
        for (const auto& label : labels) {
            // The first frame is fixed when a text is first seen; later sightings move just the
            // last frame.
            shownFrames.try_emplace(label->Text(), frame, frame).first->second.second = frame;
        }
    }
    EXPECT_GE(mostAtOnce, 2u);
    ASSERT_TRUE(shownFrames.contains("Combo 2") && shownFrames.contains("Combo 3"));
    // At 60 frames a second, 1.4 seconds are 84 frames, with 2 to spare on either side.
    for (const auto& [text, frames] : shownFrames) EXPECT_NEAR(frames.second - frames.first, 1.4 * 60, 2) << text;
}

TEST_F(BoardPlay, AnIdlePlayerGetsAHintAndADeadBoardIsRebuilt) {
    CalmBoard();
    game->Wait(1.9);
    EXPECT_FALSE(ShowsHint());
    game->WaitUntil(ShowsHint, "no hint", 2.5);

    const BlockGrid dead = DrawnGrid({"bgypb", "ypbgy", "bgypb", "ypbgy", "bgypb"});
    Blocks().Deal(dead);
    game->WaitFor("NoMoreMoves", 4.5);
    const float mana = Profile().MP = 50;
    game->Tap("Card1");
    EXPECT_EQ(Profile().MP, mana);
    game->WaitUntil([] { return !Puzzle().IsNoMoreMoves; }, "no new board", 1.1);
    EXPECT_FALSE(AreAlike(Blocks().Kinds(), dead));
    EXPECT_TRUE(EveryCellHoldsOneBlock());
}

TEST_F(BoardPlay, MovesHintsAndRebuildsAreHeard) {
    // Looks through the whole tree until some source plays the clip. The calls must follow the
    // order in which the sounds start, as a clip that ended before its call is missed.
    const auto hear = [this](const std::string& clip, double seconds) {
        const auto isPlaying = [&](Ref<AudioSource> source) {
            return source->IsPlaying() && source->ClipName() == clip;
        };
        game->WaitUntil([&] { return std::ranges::any_of(Node::Root().GetAllInChildren<AudioSource>(), isPlaying); },
                        clip + " is not heard", seconds);
    };
    CalmBoard();
    Swipe({0, 4}, {1, 4});
    hear("sfx_Match3_WrongMove", 0.2);
    hear("sfx_puzzle_hint", 4.5);
    Match('r');
    hear("sfx_Match3_BlockPop", 0.1);
    hear("sfx_damage_puzzle", 0.7);
    Blocks().Deal(DrawnGrid({"bgypr", "yprbg", "rbgyp", "gyprb", "prbgy"}));
    hear("sfx_puzzle_change", 4.5);
}

TEST_F(BoardPlay, ACampThatFallsDuringARebuildTakesTheNoticeWithIt) {
    Blocks().Deal(DrawnGrid({"bgypb", "ypbgy", "bgypb", "ypbgy", "bgypb"}));
    game->WaitFor("NoMoreMoves", 4.5);
    FellCamp(false);
    game->Step();
    EXPECT_FALSE(game->IsOnScreen("NoMoreMoves"));
    WaitForEnd();
    EXPECT_FALSE(game->IsOnScreen("NoMoreMoves"));
}

TEST_F(BoardPlay, ABoardInErrorIsRebuilt) {
    Blocks().IsPuzzleError = true;
    Play("wait-for NoMoreMoves 0.1\n wait 1.1");
    EXPECT_FALSE(Blocks().IsPuzzleError || Puzzle().IsNoMoreMoves);
    EXPECT_TRUE(EveryCellHoldsOneBlock());
}

TEST_F(BoardPlay, TheAutomaticMoveIsDroppedWhenThePlayerTakesOver) {
    const BlockGrid grid = GridWithOneMove('b');
    Blocks().Deal(grid);
    Puzzle().IsAuto = true;
    Swipe({2, 1}, {2, 0});
    game->WaitUntil(ShowsHint, "no hint", 4.5);
    // The hint has shown but the automatic move is still to come. Switching off now must cancel
    // it, so the grid stays as dealt.
    Puzzle().IsAuto = false;
    game->Wait(1.5);
    EXPECT_TRUE(AreAlike(Blocks().Kinds(), grid));

    Puzzle().IsAuto = true;
    game->WaitUntil([] { return Blocks().ComboCount > 0; }, "no automatic move", 3.5);
}

TEST_F(BoardPlay, EmptyingItTwiceInMidFlightReturnsEverythingOnce) {
    Match('y');
    Blocks().DestroyAllBlocks();
    // The second call finds the board already emptied. A block returned twice could be handed out
    // for two cells, which the checks after the refill would show.
    Blocks().DestroyAllBlocks();
    EXPECT_EQ(PooledOnPanel(), 0);
    CalmBoard();
    game->Wait(1.5);
    EXPECT_TRUE(EveryCellHoldsOneBlock());
    EXPECT_EQ(PooledOnPanel(), 25);
}

TEST_F(BoardPlay, ThePanelDoesNotSlideWhileBlocksFall) {
    using enum PuzzleContents::AppearStateEnum;
    Match('b');
    game->Tap("Puzzle/Handle");
    EXPECT_EQ(PuzzleContents::instance->AppearState, APPEAR);
    CalmBoard();
    Play("tap Puzzle/Handle\n wait 0.6");
    EXPECT_FALSE(game->IsOnScreen("BoardFrame"));
    Play("tap Puzzle/Handle\n wait-for BoardFrame 0.6");
}

TEST_F(BoardPlay, EveryCellHoldsOneBlockThroughTenMinutesOfRandomPlay) {
    Profile().IsShowReview = true;
    // A generator of its own, so numbers drawn by the game do not shift the choices made here.
    RandomGenerator dice(7);
    // Unscaled time, so the speed button does not change the length of the run.
    const double end = Time::UnscaledNow() + 600;
    int checks = 0, combos = 0, battles = 1;
    while (Time::UnscaledNow() < end) {
        if (!Battle().isReady) {
            for (const Ref<Node>& result : {Puzzle().stageClearInfoObj, Puzzle().stageFailInfoObj}) {
                result->SetActive(false);
            }
            // Battles alternate: even numbers get the two-wave stage, odd ones stage 1.
            StartStage(++battles % 2 == 0 ? kTwoWaveStage : 1);
        }

        // One roll picks the action: out of 100, 2 slide the panel, 6 pause, 6 change the speed, 4
        // touch the automatic mode, 10 tap a card, 22 play the hint and the rest swipe at random.
        // A hint roll on a board without a move becomes a random swipe.
        const int roll = dice.Range(0, 100);
        const Cell cell{dice.Range(0, 5), dice.Range(0, 5)};
        const auto hint = FindHint(Blocks().Kinds());
        const bool isPanelIn = PuzzleContents::instance->AppearState == PuzzleContents::AppearStateEnum::APPEAR;
        if (Battle().IsBattleDone || PuzzleContents::instance->IsMove()) {
            game->Step();
        } else if (!isPanelIn || roll < 2) {
            PuzzleContents::instance->PuzzleContentsAppearAndHide();
        } else if (roll < 8) {
            game->Tap("PauseButton");
            game->Step(dice.Range(20, 60));
            if (Puzzle().IsPause) game->Tap("Pause/Close");
        } else if (roll < 14) {
            game->Tap("SpeedButton");
        } else if (roll < 18) {
            // Only 14 can switch it on, while 14 to 17 all switch it off, so most of the play
            // stays with the random player.
            Puzzle().IsAuto = !Puzzle().IsAuto && roll == 14;
        } else if (roll < 28) {
            game->Tap(Format("Card{0}", dice.Range(1, 5)));
        } else if (roll < 50 && hint) {
            Swipe(hint->from, hint->to);
        } else {
            Swipe(cell, Neighbour(cell, static_cast<Direction>(dice.Range(2, 6))));
        }

        // A roll that is a multiple of ten may wait up to 299 frames, nearly 5 seconds, which is
        // long enough for a hint to come up.
        for (int frames = dice.Range(0, roll % 10 == 0 ? 300 : 30); frames > 0; --frames) {
            game->Step();
            combos += Blocks().ComboCount > 1;
            // Blocks under way are off their places, so the check waits for a ready board at rest.
            if (!Puzzle().isReady || Puzzle().IsNoMoreMoves || Blocks().IsMoving()) continue;
            ASSERT_TRUE(EveryCellHoldsOneBlock()) << "at " << Time::UnscaledNow();
            ASSERT_FALSE(Blocks().IsPuzzleError);
            ++checks;
        }
    }
    // These bounds show that the run really played, with many boards checked, cascades seen and
    // new battles begun.
    EXPECT_GT(checks, 5000);
    EXPECT_GT(combos, 0);
    EXPECT_GT(battles, 2);
}

}  // namespace
}  // namespace velmora::test
