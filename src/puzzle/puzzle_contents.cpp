/*
 * Slides the panel that carries the board. The button and the two public calls meet in Slide,
 * which does nothing while blocks move in a running battle; otherwise it tells the cameras, then
 * starts a tween that ends in ArrowDirection. The button sets _isMove for its own slide, and
 * ArrowDirection clears it.
 */
#include "puzzle/puzzle_contents.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/battle_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/anchor.h"
#include "engine/ui/image.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHideDistance = 706;

bool IsBoardBusy() {
    return !BattleManager::instance->IsBattleDone && PuzzleManager::instance->Board().IsMoving();
}

}  // namespace

VELMORA_COMPONENT(PuzzleContents, ArrowObj, puzzleContentsPosObj, PuzzleContentsAppearAndHide);

void PuzzleContents::OnLoad() {
    _anchor = GetNode().Get<Anchor>();
    // Read once at load, so that slides begun halfway still aim at the same home.
    _appearX = puzzleContentsPosObj->LocalPosition().x;
}

void PuzzleContents::PuzzleContentsAppearAndHide() {
    if (_isMove || IsBoardBusy()) return;
    PlayClick();
    _isMove = true;
    Slide(AppearState == AppearStateEnum::APPEAR ? AppearStateEnum::HIDE : AppearStateEnum::APPEAR);
}

void PuzzleContents::Slide(AppearStateEnum state) {
    if (IsBoardBusy()) return;
    const bool isHiding = state == AppearStateEnum::HIDE;
    const float anchorOffset = _anchor->Offset().x;
    BattleFollowCamera::instance->SetXOffsetForCenter(isHiding);
    BattleCamera::instance->SetCornerMaxX(isHiding, anchorOffset);
    // The cameras have been told by now, even if the panel is already where it should be.
    if (AppearState == state) return;

    AppearState = state;
    // The anchor's offset is taken off the way out: an offset of 20 turns 706 into 686.
    const float x = isHiding ? _appearX + kHideDistance - anchorOffset : _appearX;
    _slide.Cancel();
    _slide = Tween::MoveLocalX(puzzleContentsPosObj, x, kSlideSeconds).With(Ease::OutQuart);
    _slide.OnComplete([self = Ref(this)] { self->ArrowDirection(); });
}

void PuzzleContents::ArrowDirection() {
    _isMove = false;
    ArrowObj->SetSprite(AppearState == AppearStateEnum::APPEAR ? "btn_arrow_right" : "btn_arrow_left");
}

}  // namespace velmora
