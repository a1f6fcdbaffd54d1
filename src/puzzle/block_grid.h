// The rules of the match-3 board, as plain functions over a grid of block kinds. Columns count from the left and rows
// from the bottom.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/reflect.h"

namespace velmora {

/// A block's kind says what it yields: mana, attack bonus, mana and skill points, skill points, or damage.
VELMORA_ENUM(PuzzlePointType, Empty, MP, AP, MPSP, SP, Atk);

inline constexpr int kBlockKindCount = 5;
inline constexpr int kShortestRun = 3;

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

template <class Content>
class CellArray {
public:
    CellArray() = default;
    CellArray(int width, int height) : _width(width), _height(height), _contents(width * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height; }
    Content& operator[](Cell cell) { return _contents[cell.x * _height + cell.y]; }
    const Content& operator[](Cell cell) const { return _contents[cell.x * _height + cell.y]; }

    /// Column by column, each from the bottom.
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        for (int x = 0; x < _width; ++x) {
            for (int y = 0; y < _height; ++y) cells.push_back({x, y});
        }
        return cells;
    }

private:
    int _width = 0, _height = 0;
    std::vector<Content> _contents;
};

using BlockGrid = CellArray<PuzzlePointType>;

/// Two cells: a swap, or the way a block falls.
struct BlockMove {
    Cell from, to;
    bool operator==(const BlockMove&) const = default;
};

struct PuzzleMatchInfo {
    PuzzlePointType puzzleBlockType = PuzzlePointType::Empty;
    int count = 0;
    bool operator==(const PuzzleMatchInfo&) const = default;
};

enum class Direction { NONE, STATIONARY, UP, DOWN, LEFT, RIGHT };

PuzzlePointType RandomBlockKind();
/// Each cell is drawn on its own, so the grid may hold runs.
BlockGrid RandomGrid(int width, int height);
BlockGrid RandomGridWithoutRuns(int width, int height);

/// Every cell that belongs to a run, once: those of vertical runs first.
std::vector<Cell> FindMatch(const BlockGrid& grid);
/// The first swap that forms a run, trying sideways swaps before upward ones.
std::optional<BlockMove> FindHint(BlockGrid grid);
/// One entry for each kind, in order of first appearance. Separate runs of a kind add up.
std::vector<PuzzleMatchInfo> CountKinds(const BlockGrid& grid, std::span<const Cell> matched);
/// Lets the blocks sink into the empty cells, which gather at the top. The falls can be replayed in their order.
std::vector<BlockMove> Settle(BlockGrid& grid);

/// NONE while the finger has moved only a few pixels.
Direction SwipeDirection(Vec2 swipe);
Cell Neighbour(Cell cell, Direction direction);

}  // namespace velmora
