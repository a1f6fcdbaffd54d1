// One button of the spell bar: its three looks and its cooldown.
#pragma once

#include "battle/units/battle_type.h"
#include "engine/scene/component.h"

namespace velmora {

class Image;
class Label;

class UseSkillButton : public Component {
public:
    enum class Look { NotOwned, Locked, Usable };

    UserSkillType skillButtonType = UserSkillType::None;

    bool IsOwned() const;
    Look GetLook() const { return _look; }
    void SetLook(Look look);
    void ShowPrice(int price);

    bool IsCooling() const { return _isCooling; }
    void StartCooldown();
    /// True in the step that ends the cooldown.
    bool Cool(float seconds);
    /// Ends any cooldown and shows that much of the bar.
    void ResetCooldown(float bar);

private:
    void OnClick();

    Ref<Image> spriteSkillImg, spriteBg, sliderCoolTime;
    Ref<Label> labelUseSP;
    Ref<Node> pricePlate, lockSprite, effGlowObj;
    Look _look = Look::NotOwned;
    bool _isCooling = false;
    float _coolTimeSpeed = 0;
};

}  // namespace velmora
