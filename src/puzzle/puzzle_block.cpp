/*
 * Turns touches on one block into swipes and plays its small animations. A press arms the drag if
 * the board takes touches, and the first drag event with a clear direction disarms it and hands
 * the block to PuzzleBoard::Swipe. Blocks come from a pool, so enabling and disabling them resets
 * scale, hint and tweens.
 */
#include "puzzle/puzzle_block.h"

#include "battle/flow/shake_effect.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/touch_router.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kPopSize = 1.1f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSquashSeconds = 0.22f;
constexpr Vec3 kSquash{1.12f, 0.86f, 1};

}  // namespace

VELMORA_COMPONENT(PuzzleBlock, puzzlePointType, hintSprite, _gem, _wiggle, OnPress, OnDrag);

void PuzzleBlock::GrowIn(float delay) {
    _gem->SetLocalScale(0);
    Tween::Scale(_gem, Vec3(1), kGrowSeconds).After(delay).With(Ease::OutBack);
}

void PuzzleBlock::Land() {
    _gem->SetLocalScale(kSquash);
    Tween::Scale(_gem, Vec3(1), kSquashSeconds).With(Ease::OutBack);
}

void PuzzleBlock::OnEnable() {
    GetNode().SetLocalScale(1);
    _gem->SetLocalScale(1);
    HideHintEff();
}

void PuzzleBlock::OnDisable() {
    _isDragAble = false;
    // A tween left running would go on moving or scaling the block after it has gone back to the
    // pool.
    Tween::CancelOn(NodeRef());
    Tween::CancelOn(_gem);
}

void PuzzleBlock::OnPress(bool isPressed) {
    _isDragAble = isPressed && PuzzleManager::instance->Board().TakesTouches();
    if (!_isDragAble) return;
    _firstPressPos = TouchRouter::CurrentTouchPosition();
    MyUtils::ButtonScale(NodeRef(), kPopSeconds, kPopSize);
}

void PuzzleBlock::OnDrag(Vec2) {
    PuzzleBoard& board = PuzzleManager::instance->Board();
    // The board may have started to move since the press. Once disarmed, the drag stays off until
    // a new press.
    _isDragAble = _isDragAble && board.TakesTouches();
    if (!_isDragAble) return;

    const Direction direction = SwipeDirection(TouchRouter::CurrentTouchPosition() - _firstPressPos);
    if (direction == Direction::NONE) return;
    _isDragAble = false;
    board.Swipe(*this, direction);
}

void PuzzleBlock::ShowHint(bool isShown) {
    if (!hintSprite) return;
    hintSprite->SetActive(isShown);
    _wiggle->isDisable = !isShown;
}

}  // namespace velmora
