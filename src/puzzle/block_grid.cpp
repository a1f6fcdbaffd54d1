/*
 * Finds runs, offers hints, drops blocks and reads swipes without keeping any state of its own.
 * FindMatch is the core: the generator redraws until it finds nothing, and FindHint tries swaps
 * until it finds something. CountKinds reads the kinds of matched cells from the grid, so it has
 * to run before those cells are emptied.
 */
#include "puzzle/block_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace velmora {
namespace {

/// In screen pixels.
constexpr float kDragSense = 10;

void AddRunFrom(const BlockGrid& grid, Cell start, Direction direction, std::vector<Cell>& matched) {
    const PuzzlePointType kind = grid[start];
    if (kind == PuzzlePointType::Empty) return;

    int length = 0;
    // Contains is tested before the cell is read, since indexing doesn't check bounds.
    for (Cell cell = start; grid.Contains(cell) && grid[cell] == kind; cell = Neighbour(cell, direction)) ++length;
    if (length < kShortestRun) return;

    for (Cell cell = start; length-- > 0; cell = Neighbour(cell, direction)) {
        // FindMatch starts at every cell, so a run of five is met again as four and as three from
        // its inner cells. The search keeps each cell single, also where two runs cross.
        if (std::ranges::find(matched, cell) == matched.end()) matched.push_back(cell);
    }
}

}  // namespace

PuzzlePointType RandomBlockKind() {
    // Adding 1 skips Empty, which comes first in the enum.
    return static_cast<PuzzlePointType>(1 + Random::Range(0, kBlockKindCount));
}

BlockGrid RandomGrid(int width, int height) {
    BlockGrid grid(width, height);
    for (const Cell cell : grid.Cells()) grid[cell] = RandomBlockKind();
    return grid;
}

BlockGrid RandomGridWithoutRuns(int width, int height) {
    // The whole grid is drawn afresh after each failure. The number of tries has no limit, and
    // larger boards need more on average.
    while (true) {
        BlockGrid grid = RandomGrid(width, height);
        if (FindMatch(grid).empty()) return grid;
    }
}

std::vector<Cell> FindMatch(const BlockGrid& grid) {
    std::vector<Cell> matched;
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) AddRunFrom(grid, {x, y}, Direction::UP, matched);
    }
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) AddRunFrom(grid, {x, y}, Direction::RIGHT, matched);
    }
    return matched;
}

// The grid is a copy, so trial swaps never reach the caller's board. It should hold no runs yet,
// or a swap that merely leaves one standing counts as a hint.
std::optional<BlockMove> FindHint(BlockGrid grid) {
    // Right and up are enough: a swap to the left or down is the same pair seen from the other
    // cell.
    for (const Direction direction : {Direction::RIGHT, Direction::UP}) {
        for (const Cell from : grid.Cells()) {
            const Cell to = Neighbour(from, direction);
            if (!grid.Contains(to)) continue;
            std::swap(grid[from], grid[to]);
            if (!FindMatch(grid).empty()) return BlockMove{from, to};
            std::swap(grid[from], grid[to]);
        }
    }
    return std::nullopt;
}

std::vector<PuzzleMatchInfo> CountKinds(const BlockGrid& grid, std::span<const Cell> matched) {
    std::vector<PuzzleMatchInfo> counts;
    for (const Cell cell : matched) {
        const auto known = std::ranges::find(counts, grid[cell], &PuzzleMatchInfo::puzzleBlockType);
        if (known == counts.end()) {
            counts.push_back({grid[cell], 1});
        } else {
            ++known->count;
        }
    }
    return counts;
}

std::vector<BlockMove> Settle(BlockGrid& grid) {
    std::vector<BlockMove> falls;
    for (int x = 0; x < grid.Width(); ++x) {
        // The floor is the lowest row not yet filled. A column of MP, Empty, SP, Empty, AP, read
        // upwards, gives the falls 2 to 1 and 4 to 2.
        int floor = 0;
        for (int y = 0; y < grid.Height(); ++y) {
            if (grid[{x, y}] == PuzzlePointType::Empty) continue;
            if (y != floor) {
                std::swap(grid[{x, y}], grid[{x, floor}]);
                falls.push_back({{x, y}, {x, floor}});
            }
            ++floor;
        }
    }
    return falls;
}

Direction SwipeDirection(Vec2 swipe) {
    if (Length(swipe) < kDragSense) return Direction::NONE;
    // The longer axis decides, and a tie goes sideways: (-8, 8) is LEFT.
    if (std::abs(swipe.y) > std::abs(swipe.x)) return swipe.y > 0 ? Direction::UP : Direction::DOWN;
    return swipe.x < 0 ? Direction::LEFT : Direction::RIGHT;
}

// The result may lie outside the grid, so callers check Contains before they use it. NONE and
// STATIONARY give the same cell back.
Cell Neighbour(Cell cell, Direction direction) {
    switch (direction) {
        case Direction::UP: return {cell.x, cell.y + 1};
        case Direction::DOWN: return {cell.x, cell.y - 1};
        case Direction::LEFT: return {cell.x - 1, cell.y};
        case Direction::RIGHT: return {cell.x + 1, cell.y};
        default: return cell;
    }
}

}  // namespace velmora
