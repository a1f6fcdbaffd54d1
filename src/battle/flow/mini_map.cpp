/*
 * Links the minimap strip and the battle camera in both directions. A finger on the strip or on
 * the pointer ends in LookAt, which moves the camera, while the per-frame updates read the camera
 * and the followed fighter back into positions on the strip. All conversions go through
 * MiniMapManager's scale.
 */
#include "battle/flow/mini_map.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/units/char_base.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/touch_router.h"

namespace velmora {
namespace {

bool IsFighting() {
    return BattleManager::instance && !BattleManager::instance->IsBattleDone;
}

const MiniMapScale& Scale() {
    return MiniMapManager::instance->Scale();
}

/// Brings that place of the strip to the middle of what the board's panel leaves uncovered.
void LookAt(float stripX) {
    BattleCamera& camera = *BattleCamera::instance;
    // Shifts the camera by the gap between the wanted place and the centre of the uncovered span.
    // With the camera at 10, that centre at 12 and the place at 20, it goes to 18, unless the
    // clamp stops it.
    camera.SetX(camera.GetClampedPosX(camera.X() + Scale().ToField(stripX) - camera.UncoveredSpan().Centre()));
}

}  // namespace

VELMORA_COMPONENT(MiniMap, miniCamObj, OnPress, OnDrag);
VELMORA_COMPONENT(MiniMapBox, OnMyPress, OnMyDrag);

void MiniMap::OnPress(bool isPressed) {
    MiniMapManager::instance->IsMiniMapMove = isPressed && IsFighting();
    if (MiniMapManager::instance->IsMiniMapMove) LookAtTouch();
}

void MiniMap::OnDrag(Vec2 delta) {
    if (delta.x != 0 && IsFighting()) LookAtTouch();
}

void MiniMap::LookAtTouch() const {
    const Vec2 touch = Camera::Ui()->ScreenToWorld(TouchRouter::CurrentTouchPosition());
    LookAt(GetNode().LocalToWorld().Inverse()(touch).x);
}

void MiniMap::OnLateUpdate() {
    if (!IsFighting()) return;
    const Span view = BattleCamera::instance->UncoveredSpan();
    const Span road = Scale().road;
    // Each end is clamped by itself, so the frame shrinks at the edge of the road. On a road of
    // -200 to 200, a view of -250 to -100 gives -200 to -100: width 160 with margins, centre -150.
    const Span frame{road.Clamp(Scale().ToStrip(view.min)), road.Clamp(Scale().ToStrip(view.max))};
    constexpr float kFrameMargin = 30;
    miniCamObj->SetWidth(frame.Width() + 2 * kFrameMargin);
    miniCamObj->GetNode().SetLocalX(frame.Centre());
}

void MiniMapBox::OnMyPress(bool isPressed) {
    _isMapBoxMoving = isPressed && IsFighting();
    _startPressPosX = TouchRouter::CurrentTouchPosition().x;
    _startPressTrX = GetNode().LocalPosition().x;
}

void MiniMapBox::OnMyDrag(Vec2) {
    if (!_isMapBoxMoving || !IsFighting()) return;
    // Measured from where the press began, not from the last drag, so clamping loses nothing:
    // after overshooting the road's end, the finger must come back as far before the pointer
    // moves.
    const float moved = (TouchRouter::CurrentTouchPosition().x - _startPressPosX) * Screen::UiUnitsPerPixel();
    GetNode().SetLocalX(Scale().road.Clamp(_startPressTrX + moved));
    LookAt(GetNode().LocalPosition().x);
}

void MiniMapBox::OnUpdate() {
    const Ref<CharBase> target = BattleFollowCamera::instance->TargetCharBase;
    if (_isMapBoxMoving || !target) return;
    GetNode().SetLocalX(Scale().road.Clamp(Scale().ToStrip(target->GetNode().Position().x)));
}

}  // namespace velmora
