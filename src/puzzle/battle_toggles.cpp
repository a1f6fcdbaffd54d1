/*
 * Keeps three toggle buttons in step with the battle's live state and the player's stored choices.
 * Restore loads the choices when a battle starts. A click flips the live flag or speed, and the
 * matching Update method then redraws the button from that live value. PlaceButtons works from
 * positions recorded at load, so it can run again whenever auto appears or hides or the screen
 * size changes.
 */
#include "puzzle/battle_toggles.h"

#include <algorithm>

#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/shake_effect.h"
#include "core/sound/sound_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "player/screen_fit.h"
#include "puzzle/battle_clock.h"
#include "puzzle/puzzle_manager.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

// Clicks are dropped while this holds, so a choice can't change after the battle is decided or
// while the board is still loading.
bool AreLocked() {
    return BattleManager::instance->IsBattleDone || PuzzleManager::instance->IsLoading;
}

bool HasMasteredStage(const GD_UserInfo& user) {
    // A stage without a clear record gives null, which counts as not mastered.
    const ClearStageInfo* record = FindClearRecordOf(user, StageTable::instance->GetStageInfoSimple(user.CurrStage));
    return record && record->Star == kMostStars;
}

void ShowState(Image& button, bool isOn, const char* onSprite, const char* offSprite) {
    button.SetSprite(isOn ? onSprite : offSprite);
    // The shake runs only while the button is off, hence the flag takes isOn unchanged.
    button.GetNode().Get<ShakeEffect>()->isDisable = isOn;
}

}  // namespace

VELMORA_COMPONENT(BattleToggles, speedButton, autoButton, cameraFollowButton, OnSpeedUpButtonClick, OnAutoButtonClick,
                  OnCameraFollowButtonClick);

void BattleToggles::OnLoad() {
    // These must be read before PlaceButtons first runs. It offsets from the stored places, not
    // from the current ones, so repeated calls don't add up.
    _places = {autoButton->GetNode().LocalPosition(), speedButton->GetNode().LocalPosition(),
               cameraFollowButton->GetNode().LocalPosition()};
}

void BattleToggles::OnStart() {
    Scheduler::Run(FollowScreenSize());
}

Routine BattleToggles::FollowScreenSize() {
    // The size manager may not exist yet when this component starts, so the subscription waits for
    // it.
    co_await Until([] { return static_cast<bool>(MyScreenSizeManager::instance); });
    MyScreenSizeManager::instance->Subscribe(this, [this](int, int) { PlaceButtons(); });
}

void BattleToggles::Restore() {
    // The speed has to be set first, because UpdateSpeedUpUI reads it from the manager to draw the
    // button, store it and apply it to the battle.
    PuzzleManager::instance->Speed = PPManager::GetUserSpeed();
    UpdateSpeedUpUI();
    SetAutoButton();
    PuzzleManager::instance->IsCameraFollow = PPManager::GetUserCameraFollow();
    UpdateCameraFollowUI();
}

void BattleToggles::OnSpeedUpButtonClick() {
    if (AreLocked()) return;
    // This is a reference, so the assignments below change the manager's speed directly. A speed
    // that is neither of the two constants stays as it is.
    float& speed = PuzzleManager::instance->Speed;
    if (speed == PuzzleManager::kNormalSpeed) {
        speed = PuzzleManager::kFastSpeed;
    } else if (speed == PuzzleManager::kFastSpeed) {
        speed = PuzzleManager::kNormalSpeed;
    }
    PlayClick();
    UpdateSpeedUpUI();
}

void BattleToggles::UpdateSpeedUpUI() {
    const float speed = PuzzleManager::instance->Speed;
    ShowState(*speedButton, speed != PuzzleManager::kNormalSpeed, "ico_double_speed", "ico_speed");
    PPManager::SetUserSpeed(speed);
    BattleManager::instance->ChangeBattleSpeed(speed);
}

void BattleToggles::SetAutoButton() {
    const bool isPvP = BattleManager::instance->IsPvP();
    const bool isOffered = isPvP || HasMasteredStage(GameData::instance->userInfo);
    // Where auto isn't offered, it is forced off for this battle only. The stored choice isn't
    // touched, so it applies again on a mastered stage.
    PuzzleManager::instance->IsAuto = isOffered && (isPvP ? PPManager::GetPvPAuto() : PPManager::GetStageAuto()) == 1;
    ShowAutoButton(isOffered);
    UpdateAutoUI();
}

void BattleToggles::ShowAutoButton(bool isShown) {
    autoButton->SetActive(isShown);
    PlaceButtons();
}

void BattleToggles::PlaceButtons() {
    // A screen wider than the layout already puts some field between the gold and the toggles, so they move that much
    // less, and not at all once that is as wide as auto's place: then they stay by the board.
    const float pitch = _places[1].x - _places[0].x;
    const float spare = Screen::UiSize().x - Screen::kDesignSize.x;
    // With a pitch of 100 and 30 spare, the buttons move 70. With 120 spare they stay, and on a
    // screen narrower than the design they move the full 100. The clamp needs a pitch of zero or
    // more, so speed must not lie left of auto.
    const float shift = autoButton->GetNode().ActiveSelf() ? 0 : std::clamp(pitch - spare, 0.0f, pitch);
    speedButton->GetNode().SetLocalPosition(_places[1] - Vec3{shift, 0, 0});
    cameraFollowButton->GetNode().SetLocalPosition(_places[2] - Vec3{shift, 0, 0});
}

void BattleToggles::OnAutoButtonClick() {
    if (AreLocked()) return;
    bool& isAuto = PuzzleManager::instance->IsAuto;
    isAuto = !isAuto;
    // PvP and stages keep separate choices, so switching auto in one doesn't alter the other.
    if (BattleManager::instance->IsPvP()) {
        PPManager::SetPvPAuto(isAuto);
    } else {
        PPManager::SetStageAuto(isAuto);
    }
    PlayClick();
    UpdateAutoUI();
}

void BattleToggles::UpdateAutoUI() {
    ShowState(*autoButton, PuzzleManager::instance->IsAuto, "ico_auto_a", "ico_auto_n");
}

void BattleToggles::OnCameraFollowButtonClick() {
    if (AreLocked()) return;
    PuzzleManager::instance->IsCameraFollow = !PuzzleManager::instance->IsCameraFollow;
    PlayClick();
    UpdateCameraFollowUI();
}

void BattleToggles::UpdateCameraFollowUI() {
    // In this method a true flag means that the camera stands still, so the button shows its off
    // look.
    const bool isStopped = PuzzleManager::instance->IsCameraFollow;
    ShowState(*cameraFollowButton, !isStopped, "ico_camera_a", "ico_camera_n");
    PPManager::SetUserCameraFollow(!isStopped);
    BattleFollowCamera::instance->IsForceStopCameraFollow = isStopped;
}

}  // namespace velmora
