// The speed, auto and camera buttons. Each choice is stored at once, and a button wiggles while it is off.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Image;

class BattleToggles : public Component {
public:
    /// Takes up the stored choices as a battle starts.
    void Restore();
    /// Also makes the chosen speed the battle's.
    void UpdateSpeedUpUI();
    void ShowAutoButton(bool isShown);

private:
    void OnSpeedUpButtonClick();
    void OnAutoButtonClick();
    void OnCameraFollowButtonClick();

    void SetAutoButton();
    void UpdateAutoUI();
    void UpdateCameraFollowUI();

    Ref<Image> speedButton, autoButton, cameraFollowButton;
};

}  // namespace velmora
