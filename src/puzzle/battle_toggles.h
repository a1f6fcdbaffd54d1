// The speed, auto and camera buttons. Each choice is stored at once, and a button wiggles while it is off.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace velmora {

class Image;

class BattleToggles : public Component {
public:
    /// Takes up the stored choices as a battle starts.
    void Restore();
    /// Also makes the chosen speed the battle's.
    void UpdateSpeedUpUI();
    /// While auto is hidden, speed and camera move into its place beside the gold, so that it leaves no gap.
    void ShowAutoButton(bool isShown);

private:
    void OnLoad() override;
    void OnStart() override;
    Routine FollowScreenSize();
    void PlaceButtons();
    void OnSpeedUpButtonClick();
    void OnAutoButtonClick();
    void OnCameraFollowButtonClick();

    void SetAutoButton();
    void UpdateAutoUI();
    void UpdateCameraFollowUI();

    Ref<Image> speedButton, autoButton, cameraFollowButton;
    /// The scene's places of auto, speed and camera, from the gold outwards.
    std::array<Vec3, 3> _places{};
};

}  // namespace velmora
