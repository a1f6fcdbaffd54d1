/*
 * Holds the grid functions against slower, plainer ones on many random grids, then checks a few
 * drawn cases. The naive matcher looks at the windows of three around a cell, and the naive move
 * search tries swaps and asks that matcher. The random tests seed the shared generator themselves,
 * so a failing round comes back on the next run.
 */
#include "puzzle/block_grid.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "puzzle/drawn_grid.h"

namespace velmora::test {
namespace {

using enum PuzzlePointType;

/// A cell is matched when any three cells in a line that include it are alike.
std::vector<Cell> NaiveMatch(const BlockGrid& grid) {
    std::vector<Cell> matched;
    for (const Cell cell : grid.Cells()) {
        const auto isAlike = [&](int dx, int dy) {
            const Cell other{cell.x + dx, cell.y + dy};
            return grid.Contains(other) && grid[other] == grid[cell];
        };
        bool isInLine = false;
        // The three starts put the cell last, middle and first in the window, which together find
        // it anywhere in a longer run.
        for (int first = -2; first <= 0; ++first) {
            isInLine |= isAlike(first, 0) && isAlike(first + 1, 0) && isAlike(first + 2, 0);
            isInLine |= isAlike(0, first) && isAlike(0, first + 1) && isAlike(0, first + 2);
        }
        // A row of holes is alike too, but it is no match.
        if (isInLine && grid[cell] != Empty) matched.push_back(cell);
    }
    return matched;
}

std::vector<BlockMove> NaiveMoves(const BlockGrid& grid) {
    std::vector<BlockMove> moves;
    // The order matters: moves to the right come before moves upward, and the first entry is
    // compared with the hint.
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
        for (const Cell from : grid.Cells()) {
            const Cell to{from.x + step.x, from.y + step.y};
            if (!grid.Contains(to)) continue;
            BlockGrid swapped = grid;
            std::swap(swapped[from], swapped[to]);
            if (!NaiveMatch(swapped).empty()) moves.push_back({from, to});
        }
    }
    return moves;
}

BlockGrid GridWithHoles() {
    BlockGrid grid(Random::Range(1, 9), Random::Range(1, 9));
    const int kinds = Random::Range(2, kBlockKindCount + 2);
    for (const Cell cell : grid.Cells()) grid[cell] = static_cast<PuzzlePointType>(Random::Range(0, kinds));
    return grid;
}

TEST(BlockGrid, MatchesAreThoseOfANaiveMatcher) {
    Random::Seed(1);
    for (int round = 0; round < 3000; ++round) {
        const BlockGrid grid = GridWithHoles();
        ASSERT_THAT(FindMatch(grid), testing::UnorderedElementsAreArray(NaiveMatch(grid))) << round;
    }
}

TEST(BlockGrid, TheHintIsTheFirstSwapThatANaiveMatcherAccepts) {
    Random::Seed(2);
    int deadBoards = 0;
    for (int round = 0; round < 3000; ++round) {
        const BlockGrid grid = RandomGridWithoutRuns(Random::Range(3, 7), Random::Range(3, 6));
        ASSERT_TRUE(NaiveMatch(grid).empty());
        const std::vector<BlockMove> moves = NaiveMoves(grid);
        ASSERT_EQ(FindHint(grid), moves.empty() ? std::nullopt : std::optional(moves.front())) << round;
        // Counts the boards without a move, so that the check after the loop proves the case of no
        // hint was met.
        deadBoards += moves.empty();
    }
    EXPECT_GT(deadBoards, 0);
}

TEST(BlockGrid, BlocksSinkInTheirOrderAndTheFallsReplayIt) {
    Random::Seed(3);
    for (int round = 0; round < 500; ++round) {
        const BlockGrid before = GridWithHoles();
        BlockGrid expected(before.Width(), before.Height());
        std::vector<int> heights(before.Width());
        for (const Cell cell : before.Cells()) {
            // Blocks are stacked in the order they are visited, so Cells() has to go up a column
            // from the bottom.
            if (before[cell] != Empty) expected[{cell.x, heights[cell.x]++}] = before[cell];
        }

        BlockGrid settled = before, replayed = before;
        // A swap puts the hole where the block came from, so the falls have to be replayed in the
        // order they are given.
        for (const BlockMove fall : Settle(settled)) std::swap(replayed[fall.from], replayed[fall.to]);
        ASSERT_TRUE(AreAlike(settled, expected)) << round;
        ASSERT_TRUE(AreAlike(replayed, expected)) << round;
    }
}

TEST(BlockGrid, RunsOfAKindAddUpAndACrossingCountsOnce) {
    const BlockGrid grid = DrawnGrid({"pppyr",  //
                                      "gybgr",  //
                                      "ygbyr",  //
                                      "bbbgy",  //
                                      "gpppg"});
    // The column and the row of b share one cell, so they count 3 + 3 - 1 = 5, while the two
    // separate rows of p add up to 6.
    EXPECT_THAT(CountKinds(grid, FindMatch(grid)),
                testing::ElementsAre(PuzzleMatchInfo{MP, 5}, PuzzleMatchInfo{Atk, 3}, PuzzleMatchInfo{SP, 6}));
}

TEST(BlockGrid, ASwipeGoesAlongItsLongerAxis) {
    // {6, 7} is too short to count. The tie {-9, 9} goes sideways, while {9, 10} already goes up.
    const std::pair<Vec2, Direction> cases[] = {
        {{6, 7}, Direction::NONE}, {{10, 0}, Direction::RIGHT}, {{-9, 9}, Direction::LEFT},
        {{9, 10}, Direction::UP},  {{3, -30}, Direction::DOWN},
    };
    for (const auto& [swipe, direction] : cases) EXPECT_EQ(SwipeDirection(swipe), direction) << swipe.x;
}

}  // namespace
}  // namespace velmora::test
