// The shot button of the player's camp. A press makes the camp attack at once; then the button cools down.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Image;
class ProgressBar;

class CampAtkManager : public SingleInstance<CampAtkManager> {
public:
    bool IsCoolTime = false;

    /// Each battle and each wave starts with the shot cooling down.
    void Init();
    /// Shows the start of a cooldown without starting one.
    void ReadyCampAtk();
    void OnCampAtkButtonClick();

private:
    void OnUpdate() override;
    void ShowCharge(float charge);
    void ShowReady(bool isReady);
    void ShowShotEff();

    Ref<ProgressBar> coolTimeSlider;
    Ref<Image> coverCoolTimeSlider;
    Ref<Node> shotLabel, effGlowSprite, shotEffPivot;
    float _campAtkCoolTimeSpeed = 0;
};

}  // namespace velmora
