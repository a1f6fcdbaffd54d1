/*
 * Pans the battle camera with the finger and lets it glide on after release. OnDrag moves the
 * camera and remembers its last step; the release hands that step to the momentum, which OnUpdate
 * advances between the camera's limits.
 */
#include "battle/flow/drag_battle_bg.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/mini_map_manager.h"
#include "engine/scene/schema.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

/// World units for each pixel.
constexpr float kDragSpeed = 0.4f;

}  // namespace

VELMORA_COMPONENT(DragBattleBg, OnPress, OnDrag);

bool DragBattleBg::MayPan() {
    const bool mayPan = BattleManager::instance && !BattleManager::instance->IsBattleDone &&
                        PuzzleManager::instance->isReady && !MiniMapManager::instance->IsMiniMapMove;
    // Ends a glide for good, so it does not resume once panning is allowed again.
    if (!mayPan) _momentum.Stop();
    return mayPan;
}

void DragBattleBg::OnPress(bool isPressed) {
    // Comes before the check, so a release ends the drag even while panning is barred.
    if (!isPressed) _isDragBattleBg = false;
    if (!MayPan()) return;
    if (isPressed) {
        _momentum.Stop();
        // Without this, a tap that never moves would release with the step of an earlier drag.
        _lastDragSpeed = 0;
        _isDragBattleBg = true;
    } else if (PuzzleManager::instance->IsCameraFollow) {
        _momentum.Release(_lastDragSpeed);
    }
}

void DragBattleBg::OnDrag(Vec2 delta) {
    if (!MayPan()) return;
    _lastDragSpeed = delta.x * kDragSpeed;
    // Moves against the finger, so the field seems to follow it: 10 pixels to the right lower the
    // camera's x by 4.
    BattleCamera::instance->SetX(BattleCamera::instance->X() - _lastDragSpeed);
}

void DragBattleBg::OnUpdate() {
    if (!IsMomentum() || !MayPan()) return;
    BattleCamera& camera = *BattleCamera::instance;
    camera.SetX(_momentum.Advance(camera.X(), {camera.GetMinPosX(), camera.GetMaxPosX()}, Time::Delta()));
}

}  // namespace velmora
