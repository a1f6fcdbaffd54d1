/*
 * Splits the work in two: a routine picks the target every 0.3 seconds, and the frame step eases
 * the camera towards it. They share TargetCharBase, which can therefore be out of date between two
 * picks, so OnUpdate checks it again in each frame.
 */
#include "battle/flow/battle_follow_camera.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/drag_battle_bg.h"
#include "battle/flow/mini_map.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/my_camera_shake.h"
#include "battle/units/char_base.h"
#include "engine/scene/schema.h"
#include "engine/ui/touch_router.h"

namespace velmora {
namespace {

constexpr float kRetargetTime = 0.3f;
constexpr float kOffsetWithoutPanel = 2.5f;
constexpr float kOffsetWithPanel = 10;
constexpr float kMarginForNewUnit = 10;

bool IsFighting() {
    return BattleManager::instance && !BattleManager::instance->IsBattleDone;
}

bool IsFingerOnField() {
    return Input::TouchCount() > 0 && !TouchRouter::IsOverUi(Input::Touches().front().position);
}

}  // namespace

VELMORA_COMPONENT(BattleFollowCamera);

void BattleFollowCamera::OnStart() {
    StartRoutine(ChooseTargets());
}

Routine BattleFollowCamera::ChooseTargets() {
    while (true) {
        // Both references are dropped between battles, so no fighter of the last one is followed
        // into the next.
        if (!IsFighting()) {
            TargetCharBase = _newSpawnChar = {};
            co_await Until(IsFighting);
        }
        TargetCharBase = BattleManager::instance->GetFirstPosUnit();
        co_await Seconds(kRetargetTime);
    }
}

// One reason is enough to hold the camera; it resumes from where it stands once all have gone.
bool BattleFollowCamera::IsHeld() const {
    return IsStopCameraFollow || IsForceStopCameraFollow || MyCameraShake::instance->IsShaking() ||
           MiniMapManager::instance->IsMiniMapMove || MiniMapBox::instance->IsMapBoxMoving() ||
           DragBattleBg::instance->IsDragBattleBg() || IsFingerOnField();
}

void BattleFollowCamera::OnUpdate() {
    // A target that has gone back to the pool stands nowhere on the field.
    if (!IsFighting() || !TargetCharBase || !TargetCharBase->IsActiveAndEnabled() || IsHeld()) return;
    BattleCamera& camera = *BattleCamera::instance;
    const float offset = _isCenter ? kOffsetWithoutPanel : kOffsetWithPanel;
    // The goal is clamped before the easing, so the camera slows down towards the field's edge
    // instead of pushing against it.
    const float restX = FollowRestX(TargetCharBase->GetNode().Position().x, offset);
    camera.SetX(EaseTowards(camera.X(), camera.GetClampedPosX(restX), Time::Delta()));
}

void BattleFollowCamera::MoveCameraShortlyToNewSpawnChar(Ref<CharBase> charBase) {
    // If the uncovered part starts at x 30, the reach is 20: a hero at 20 is remembered, one at 19
    // is not.
    const float reach = BattleCamera::instance->UncoveredSpan().min - kMarginForNewUnit;
    if (IsFighting() && charBase->GetNode().Position().x >= reach) _newSpawnChar = charBase;
}

}  // namespace velmora
