/*
 * Plays the match-3 loop, one Step at a time. A move swaps two cells and is kept in _pendingSwap;
 * when its tweens have ended, Step either resolves the runs or swaps the blocks back. Resolve
 * pays, empties the matched cells and refills them, and those falls are the next motions, so a
 * cascade goes on until a step finds no run. The _CheckHint routine runs beside this and acts on a
 * board at rest.
 */
#include "puzzle/puzzle_board.h"

#include <algorithm>
#include <array>

#include "battle/flow/battle_manager.h"
#include "battle/units/pool_ui.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/widget_tween.h"
#include "player/my_device_time.h"
#include "puzzle/board_effects.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_contents.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

constexpr float kSwapSeconds = 0.12f;
constexpr float kFallSeconds = 0.5f;
constexpr float kDealSecondsPerDiagonal = 0.035f;
constexpr float kDealSeconds = 0.5f;
constexpr double kHintSeconds = 2;
constexpr double kAutoMoveSeconds = 1;
constexpr double kNoMovesNoticeSeconds = 1;

const char* BlockTemplate(PuzzlePointType kind) {
    static constexpr std::array kNames{"block_blue_j", "block_green_j", "block_yellow_j", "block_purple_j",
                                       "block_red_j"};
    // Kind 1 takes the first name and kind 5 the last; at() throws for a kind outside that range.
    return kNames.at(static_cast<int>(kind) - 1);
}

bool IsPuzzleReady() {
    return !BattleManager::instance->IsBattleDone && BattleManager::instance->IsPuzzleReady;
}

}  // namespace

VELMORA_COMPONENT(PuzzleBoard, _gridWidth, _gridHeight, _effects, noMoreMovesLabel);

void PuzzleBoard::OnLoad() {
    _blocks = {_gridWidth, _gridHeight};
}

void PuzzleBoard::InitGrid() {
    // Deal clears _motions, so the wait below has to be added after it. It moves nothing, but
    // keeps IsMoving true for half a second.
    Deal(RandomGrid(_gridWidth, _gridHeight));
    // Its runs burst only once they can be seen.
    _motions.push_back(Tween::Wait(NodeRef(), kDealSeconds));
}

void PuzzleBoard::InitStartGrid() {
    Deal(RandomGridWithoutRuns(_gridWidth, _gridHeight));
}

void PuzzleBoard::Deal(const BlockGrid& kinds) {
    DestroyAllBlocks();
    for (const Cell cell : _blocks.Cells()) {
        _blocks[cell] = SpawnBlock(kinds[cell], cell);
        // The deal spreads in diagonals from cell (0, 0): cell (2, 3) starts after 5 * 0.035 =
        // 0.175 seconds.
        _blocks[cell]->GrowIn((cell.x + cell.y) * kDealSecondsPerDiagonal);
    }
}

void PuzzleBoard::DestroyAllBlocks() {
    for (const Cell cell : _blocks.Cells()) {
        if (const auto block = std::exchange(_blocks[cell], {})) Pool_UI::Get().Despawn(block->NodeRef());
    }
    _motions.clear();
    // A swap left pending would be judged by Step against the next board.
    _pendingSwap.reset();
    _effects->Clear();
    // Clearing the board counts as a touch, so the idle time before a hint starts over.
    _lastTouchTime = MyDeviceTime::DateTimeNow();
}

void PuzzleBoard::ShowNoMoreMovesLabel(bool isShown) {
    noMoreMovesLabel->SetActive(isShown);
    if (isShown) WidgetTween::RestartAll(*noMoreMovesLabel);
}

Ref<PuzzleBlock> PuzzleBoard::SpawnBlock(PuzzlePointType kind, Cell place) {
    const auto block = Pool_UI::Get().Spawn<PuzzleBlock>(BlockTemplate(kind), NodeRef());
    block->GetNode().SetLocalPosition(PlaceOf(place));
    return block;
}

BlockGrid PuzzleBoard::Kinds() const {
    BlockGrid kinds(_gridWidth, _gridHeight);
    for (const Cell cell : kinds.Cells()) {
        if (_blocks[cell]) kinds[cell] = _blocks[cell]->puzzlePointType;
    }
    return kinds;
}

bool PuzzleBoard::IsMoving() const {
    return std::ranges::any_of(_motions, &Tween::IsRunning);
}

bool PuzzleBoard::TakesTouches() const {
    const PuzzleManager& puzzle = *PuzzleManager::instance;
    // Being at rest also means that no swap waits for judgement. Between the end of its tweens and
    // the next Step nothing moves, yet a second move would overwrite _pendingSwap.
    return puzzle.isReady && !puzzle.IsNoMoreMoves && !puzzle.IsAuto && !IsPuzzleError && IsAtRest();
}

void PuzzleBoard::Swipe(const PuzzleBlock& block, Direction direction) {
    if (BattleManager::instance->IsBattleDone || PuzzleContents::instance->IsMove()) return;
    _lastTouchTime = MyDeviceTime::DateTimeNow();

    // A block doesn't know its cell, so the board searches for it. A swipe over the edge finds no
    // neighbour and is ignored.
    const std::vector<Cell> cells = _blocks.Cells();
    const auto from = std::ranges::find_if(cells, [&](Cell cell) { return _blocks[cell] == &block; });
    if (from == cells.end()) {
        IsPuzzleError = true;
    } else if (const Cell to = Neighbour(*from, direction); _blocks.Contains(to)) {
        MakeMove({*from, to});
    }
}

void PuzzleBoard::MakeMove(BlockMove swap) {
    ComboCount = 0;
    _pendingSwap = swap;
    // The block that was moved passes over the other.
    _blocks[swap.from]->GetNode().SetSiblingIndex(GetNode().ChildCount() - 1);
    SwapBlocks(swap);
}

// Serves both the move and its way back. The way back sets no _pendingSwap, so Step doesn't judge
// it again.
void PuzzleBoard::SwapBlocks(BlockMove swap) {
    std::swap(_blocks[swap.from], _blocks[swap.to]);
    _motions.clear();
    for (const Cell cell : {swap.from, swap.to}) {
        _motions.push_back(Tween::MoveLocal(_blocks[cell]->NodeRef(), PlaceOf(cell), kSwapSeconds).With(Ease::InCubic));
    }
}

void PuzzleBoard::Step() {
    if (IsMoving() || !IsPuzzleReady()) return;

    // Taken out whatever the result: a swap that made a run stands, and later cascade steps have
    // no swap to undo.
    const std::optional<BlockMove> swap = std::exchange(_pendingSwap, std::nullopt);
    const BlockGrid kinds = Kinds();
    if (const std::vector<Cell> matched = FindMatch(kinds); !matched.empty()) {
        Resolve(kinds, matched);
    } else if (swap) {
        PlayUiSound(UISoundType::sfx_Match3_WrongMove);
        SwapBlocks(*swap);
    }
}

void PuzzleBoard::Resolve(BlockGrid kinds, const std::vector<Cell>& matched) {
    // This has to come first, while every cell still holds a block, because it calls into each of
    // them.
    HideAllHintEff();
    if (++ComboCount >= 2) _effects->ShowCombo(ComboCount);
    for (const PuzzleMatchInfo& match : CountKinds(kinds, matched)) PuzzleManager::instance->Yield(match, ComboCount);
    PlayUiSound(UISoundType::sfx_Match3_BlockPop);

    PuzzlePointType previous = PuzzlePointType::Empty;
    for (const Cell cell : matched) {
        // The copy in kinds is emptied together with _blocks, so that Settle works on the same
        // gaps that the screen has.
        const PuzzlePointType kind = std::exchange(kinds[cell], PuzzlePointType::Empty);
        const Ref<Node> block = std::exchange(_blocks[cell], {})->NodeRef();
        // Pumping is asked for where the kind changes along the list: blue, blue, red gives true,
        // false, true.
        _effects->ShowMatch(block->Position(), kind, cell, /*isPumping=*/kind != previous);
        Pool_UI::Get().Despawn(block);
        previous = kind;
    }
    DoEmptyDown(std::move(kinds));
}

void PuzzleBoard::DoEmptyDown(BlockGrid kinds) {
    _motions.clear();
    // The cells follow the falls in the order that Settle lists them, and each block then moves to
    // its new cell.
    for (const BlockMove fall : Settle(kinds)) {
        std::swap(_blocks[fall.from], _blocks[fall.to]);
        Drop(fall.to);
    }
    // New blocks wait in a stack above their column, out of sight.
    for (int x = 0; x < _gridWidth; ++x) {
        // With 8 rows and gaps at rows 6 and 7, new blocks start at rows 8 and 9, and both fall
        // two rows.
        int startRow = _gridHeight;
        for (int y = 0; y < _gridHeight; ++y) {
            if (_blocks[{x, y}]) continue;
            _blocks[{x, y}] = SpawnBlock(RandomBlockKind(), {x, startRow++});
            Drop({x, y});
        }
    }
}

void PuzzleBoard::Drop(Cell cell) {
    const Ref<PuzzleBlock> block = _blocks[cell];
    // Every fall takes the same time, however long its way, so the blocks land together.
    _motions.push_back(
        Tween::MoveLocal(block->NodeRef(), PlaceOf(cell), kFallSeconds).With(Ease::InOutQuart).OnComplete([block] {
            block->Land();
        }));
}

void PuzzleBoard::HideAllHintEff() {
    for (const Cell cell : _blocks.Cells()) _blocks[cell]->HideHintEff();
}

Routine PuzzleBoard::_CheckHint() {
    const Ref<PuzzleManager> puzzle = PuzzleManager::instance;
    while (puzzle->IsActive) {
        co_await Seconds(kHintSeconds);
        // Sleeps through the no-moves notice, but also wakes when the battle ends, so that the
        // loop can finish.
        co_await Until([puzzle] { return !puzzle->IsNoMoreMoves || !puzzle->IsActive; });

        // Automatic moves don't set _lastTouchTime. Their pace comes from the waits: 2 seconds
        // here and 1 in OfferHint, so at least 3 between moves.
        const bool isIdle = (MyDeviceTime::DateTimeNow() - _lastTouchTime).TotalSeconds() > kHintSeconds;
        if (!puzzle->IsActive || !isIdle || !IsAtRest() || !IsPuzzleReady() || IsPuzzleError) continue;

        if (const std::optional<BlockMove> hint = FindHint(Kinds())) {
            co_await OfferHint(*hint);
        } else {
            PlayBattleSound(SfxType::sfx_puzzle_change);
            co_await Rebuild();
        }
    }
}

Routine PuzzleBoard::OfferHint(BlockMove hint) {
    const Ref<PuzzleManager> puzzle = PuzzleManager::instance;
    const Ref<PuzzleBlock> first = _blocks[hint.from], second = _blocks[hint.to];
    // An idle player is offered the hint again in each round; the sound plays only when neither
    // block shows it yet.
    if (!first->IsHintShown() && !second->IsHintShown()) PlayBattleSound(SfxType::sfx_puzzle_hint);
    first->ShowHintEff();
    second->ShowHintEff();
    if (!puzzle->IsAuto) co_return;

    co_await Seconds(kAutoMoveSeconds);
    // In that second the player may have taken over, or the battle may have ended.
    const bool isRunning = puzzle->isReady && !puzzle->IsNoMoreMoves && !IsPuzzleError && IsPuzzleReady();
    // Comparing the blocks as well as the cells catches a board that was changed or dealt anew
    // during the wait.
    const bool areInPlace = first && second && _blocks[hint.from] == first && _blocks[hint.to] == second;
    if (puzzle->IsAuto && isRunning && IsAtRest() && areInPlace) MakeMove(hint);
}

Routine PuzzleBoard::Rebuild() {
    // Keeps PuzzleManager from calling Step, and touches from being taken, while the cells are
    // empty.
    PuzzleManager::instance->IsNoMoreMoves = true;
    DestroyAllBlocks();
    ShowNoMoreMovesLabel(true);
    co_await Seconds(kNoMovesNoticeSeconds);
    ShowNoMoreMovesLabel(false);
    // The new board may have no move either; a later round of _CheckHint then rebuilds again.
    InitGrid();
    PuzzleManager::instance->IsNoMoreMoves = false;
    IsPuzzleError = false;
}

}  // namespace velmora
