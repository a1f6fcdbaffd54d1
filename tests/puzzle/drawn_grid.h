// Boards drawn as text, top row first: b(lue) MP, g(reen) AP, y(ellow) MPSP, p(urple) SP, r(ed) Atk, "." empty.
#pragma once

#include <string>
#include <vector>

#include "puzzle/block_grid.h"

namespace velmora::test {

inline BlockGrid DrawnGrid(const std::vector<std::string>& rows) {
    BlockGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (const Cell cell : grid.Cells()) {
        grid[cell] = static_cast<PuzzlePointType>(std::string(".bgypr").find(rows[grid.Height() - 1 - cell.y][cell.x]));
    }
    return grid;
}

inline bool AreAlike(const BlockGrid& a, const BlockGrid& b) {
    for (const Cell cell : a.Cells()) {
        if (a[cell] != b[cell]) return false;
    }
    return true;
}

}  // namespace velmora::test
