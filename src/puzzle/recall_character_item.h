// One summon card. A tap pays its mana and sends its hero out; then the card cools down for the hero's interval.
#pragma once

#include "engine/scene/component.h"
#include "player/gd_char.h"

namespace velmora {

class Image;
class Label;
class ProgressBar;

class RecallCharacterItem : public Component {
public:
    /// A card of the deck behind does not glow, or the card before it would look ready.
    bool isInFront = true;

    void Init(const GD_Char& hero);
    void ClickBtnRecall();

    int NeedMp() const { return _needMp; }
    bool IsRunCoolTime() const { return _isRunCoolTime; }
    /// It can be paid and is not cooling down.
    bool IsAble() const;
    /// The price pulses while mana is short, and the card glows while it is able.
    void RefreshLook();

private:
    void OnUpdate() override;
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);
    bool CanPay() const;
    void ShowCooling(float progress);
    void ShowShortage(bool isShort);
    void ShowGlow(bool isGlowing);

    Ref<Image> _face, coverCoolTimeSlider;
    Ref<ProgressBar> coolTimeSlider;
    Ref<Label> mpLabel, _levelLabel;
    Ref<Node> effGlowSprite, touchLabel, recallEffPivot, _shortShade;

    GD_Char _gd_char;
    int _needMp = 0;
    int _population = 0;
    float _interval = 0;
    float _cooled = 0;
    bool _isRunCoolTime = false;
};

}  // namespace velmora
