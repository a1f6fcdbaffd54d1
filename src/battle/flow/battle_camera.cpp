/*
 * Keeps the battle camera within the field and sweeps it to either camp at the opening and the
 * end. UpdateCameraOrthoBounds and SetCornerMaxX set the bounds, and OnLateUpdate clamps the
 * position to them on each late update once isReady is set. The closing sweeps stop the follow
 * camera and slow time while they run.
 */
#include "battle/flow/battle_camera.h"

#include "battle/flow/battle_bg.h"
#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/my_camera_shake.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace velmora {
namespace {

// How far the view may go past the field's markers.
constexpr float kLeftMargin = 10;
constexpr float kRightMargin = 50;
constexpr float kRightMarginWithoutPanel = 10;
constexpr float kRightMarginWithPanel = 65;
constexpr float kPanelOffsetPerUnit = 5;

constexpr float kUsualSize = 35;
constexpr float kRisePerSize = 0.34f;

constexpr float kSweepInset = 30;
constexpr float kOpeningDelay = 1.3f;
constexpr float kOpeningSweepTime = 1;
constexpr float kEndSweepTime = 0.5f;
constexpr float kSlowMotionTime = 1.5f;
constexpr float kSlowMotionScale = 0.3f;

Span Field() {
    return BattleBg::instance->Field();
}

}  // namespace

VELMORA_COMPONENT(BattleCamera, _camera, _panelWidth);

void BattleCamera::UpdateCameraOrthoBounds(BattleType battleType, bool isForce) {
    // Unforced calls do nothing for the type already in place or after the battle is done.
    if (!isForce && (battleType == _cameraBattleType || BattleManager::instance->IsBattleDone)) return;
    _bounds = {Field().min - kLeftMargin, Field().max + kRightMargin};
    _cameraBattleType = battleType;
    isReady = true;
    if (isForce) OnLateUpdate();
}

void BattleCamera::SetCornerMaxX(bool isCenter, float panelOffset) {
    _isPanelShown = !isCenter;
    // The panel's offset eats into the wider margin: an offset of 25 leaves 65 - 25 / 5 = 60 past
    // the right marker. Only the right bound changes.
    _bounds.max =
        Field().max + (isCenter ? kRightMarginWithoutPanel : kRightMarginWithPanel - panelOffset / kPanelOffsetPerUnit);
}

float BattleCamera::HalfWidth() const {
    // Turned by 90 degrees, the camera's vertical half size lies along the field.
    return _isLandscape ? _camera->OrthographicSize() : _camera->HalfExtents().x;
}

float BattleCamera::GetClampedPosX(float x) const {
    return ClampView(x, HalfWidth(), _bounds, BattleManager::instance->BattleCenterXPos());
}

Span BattleCamera::UncoveredSpan() const {
    // The panel's share of the UI width is turned into world units. With a half width of 40 and a
    // panel over a quarter of the screen, 20 units are covered on the right.
    const float covered = _isPanelShown ? 2 * HalfWidth() * _panelWidth / Screen::UiSize().x : 0;
    return {X() - HalfWidth(), X() + HalfWidth() - covered};
}

void BattleCamera::OnLateUpdate() {
    if (!isReady || !BattleManager::instance) return;
    // After the battle a running shake has the position to itself.
    if (BattleManager::instance->IsBattleDone && MyCameraShake::instance->IsShaking()) return;
    const float x = GetClampedPosX(X());
    // A size of 35 gives a height of 35, and a size of 45 gives 10 * 0.34 + 35 = 38.4.
    const float y = (_camera->OrthographicSize() - kUsualSize) * kRisePerSize + kUsualSize;
    // If the clamp yields no number, the camera stays where it is.
    if (!std::isnan(x)) GetNode().SetLocalPosition({x, y, GetNode().LocalPosition().z});
}

void BattleCamera::Sweep(float x, float seconds) {
    Tween::MoveLocalX(NodeRef(), x, seconds).With(Ease::OutQuad);
}

Routine BattleCamera::_CameraMoveToEnemyCamp() {
    co_await Seconds(kOpeningDelay);
    // The routine ends as the sweep starts and does not wait for it.
    Sweep(Field().max - kSweepInset, kOpeningSweepTime);
}

Routine BattleCamera::_CameraBattleClear() {
    // Further by half of what the board's panel covers, or the camp would fall behind it.
    return SlowSweep(Field().max - kSweepInset + X() - UncoveredSpan().Centre());
}

Routine BattleCamera::_CameraBattleFail() {
    return SlowSweep(Field().min + kSweepInset);
}

Routine BattleCamera::SlowSweep(float x) {
    // Following is stopped first, so that it does not pull against the sweep.
    BattleFollowCamera::instance->IsStopCameraFollow = true;
    Time::SetScale(kSlowMotionScale);
    Sweep(x, kEndSweepTime);
    co_await Seconds(kSlowMotionTime);
    Time::SetScale(1);
    BattleFollowCamera::instance->IsStopCameraFollow = false;
}

void BattleCamera::SetCameraLandscape(bool isLandscape) {
    if (BattleManager::instance->IsBattleDone) return;
    _isLandscape = isLandscape;
    GetNode().SetLocalRotation(isLandscape ? 90 : 0);
    // The type is unchanged, so only a forced call gets through. It also resets the right bound
    // that SetCornerMaxX may have set.
    UpdateCameraOrthoBounds(_cameraBattleType, true);
}

float BattleCamera::GetCameraOrthographicSizeForLandscape() const {
    return _camera->OrthographicSize();
}

}  // namespace velmora
