// The match-3 board on the screen: its blocks, their swaps and falls, the hints and the rebuilds. The rules are in
// block_grid.h. The cells change at once and the blocks follow by tweens; nothing new starts until they have arrived.
#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "puzzle/block_grid.h"

namespace velmora {

class BoardEffects;
class PuzzleBlock;

class PuzzleBoard : public Component {
public:
    static constexpr float kCellSize = 130;

    /// A block turned up outside the cells. The board stands still until it has been rebuilt.
    bool IsPuzzleError = false;
    /// The steps with matches since the last swap.
    int ComboCount = 0;

    /// A new board, which may hold runs; a battle's first holds none.
    void InitGrid();
    void InitStartGrid();
    /// Replaces the board by blocks of these kinds.
    void Deal(const BlockGrid& kinds);
    /// Empties the cells and stops all that moves. Harmless on an empty board.
    void DestroyAllBlocks();
    void ShowNoMoreMovesLabel(bool isShown);

    BlockGrid Kinds() const;
    Ref<PuzzleBlock> BlockAt(Cell cell) const { return _blocks[cell]; }
    /// Below the board's node.
    static Vec3 PlaceOf(Cell cell) { return {cell.x * kCellSize, cell.y * kCellSize, 0}; }
    /// A swap or a fall is running.
    bool IsMoving() const;
    bool TakesTouches() const;

    void Swipe(const PuzzleBlock& block, Direction direction);
    /// One frame of a running board: once it is at rest, pays for its runs or takes a wrong move back.
    void Step();
    /// Hints to an idle player, moves for an automatic one, and rebuilds a board that has no move.
    Routine _CheckHint();
    Routine Rebuild();

private:
    void OnLoad() override;

    Ref<PuzzleBlock> SpawnBlock(PuzzlePointType kind, Cell place);
    bool IsAtRest() const { return !IsMoving() && !_pendingSwap; }
    void MakeMove(BlockMove swap);
    void SwapBlocks(BlockMove swap);
    void Resolve(BlockGrid kinds, const std::vector<Cell>& matched);
    void DoEmptyDown(BlockGrid kinds);
    void Drop(Cell cell);
    void HideAllHintEff();
    Routine OfferHint(BlockMove hint);

    int _gridWidth = 0, _gridHeight = 0;
    Ref<BoardEffects> _effects;
    Ref<Node> noMoreMovesLabel;

    CellArray<Ref<PuzzleBlock>> _blocks;
    std::vector<Tween> _motions;
    /// A swap that has been made and not yet judged.
    std::optional<BlockMove> _pendingSwap;
    DateTime _lastTouchTime;
};

}  // namespace velmora
