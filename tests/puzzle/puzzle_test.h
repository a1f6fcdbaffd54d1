// A running battle whose board and field can be touched by cell and by fighter.
#pragma once

#include "battle/flow/battle_test.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "puzzle/drawn_grid.h"
#include "puzzle/puzzle_board.h"

namespace velmora::test {

class PuzzleTest : public BattleTest {
protected:
    static PuzzleManager& Puzzle() { return *PuzzleManager::instance; }
    static PuzzleBoard& Blocks() { return Puzzle().Board(); }

    /// Cells beyond the edge have a point too.
    static Vec2 PointOf(Cell cell) {
        const Vec2 world = Blocks().GetNode().LocalToWorld()(PuzzleBoard::PlaceOf(cell));
        return inspect::FlipY(Camera::Ui()->WorldToScreen(world));
    }

    /// Half a cell's way.
    void Swipe(Cell from, Cell to) { game->Drag(PointOf(from), (PointOf(from) + PointOf(to)) / 2.0f); }

    /// Moving the block of (2, 1) down lines up three of that kind in the bottom row, and nothing else.
    static BlockGrid GridWithOneMove(char kind) {
        std::string others = "bgypr";
        std::erase(others, kind);
        std::vector<std::string> rows{"01230", "23012", "01230", "23k12", "kk030"};
        for (std::string& row : rows) {
            for (char& block : row) block = block == 'k' ? kind : others[block - '0'];
        }
        return DrawnGrid(rows);
    }

    /// Returns while the blocks fall, before any cascade.
    void Match(char kind) {
        Blocks().Deal(GridWithOneMove(kind));
        Swipe({2, 1}, {2, 0});
        game->WaitUntil([] { return Blocks().ComboCount == 1; }, "the line is not matched", 0.3);
    }

    /// Leaves no run for a cascade to pay for.
    static void CalmBoard() { Blocks().Deal(GridWithOneMove('b')); }
};

}  // namespace velmora::test
