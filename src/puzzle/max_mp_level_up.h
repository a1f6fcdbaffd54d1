// The button that spends mana on a higher ceiling and faster regeneration, for the length of one battle.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Image;
class Label;

class MAXMPLevelUp : public SingleInstance<MAXMPLevelUp> {
public:
    void InitMPMaxUp();
    void LevelUPMaxMP();
    /// Shows the next step's price, and whether it can be bought.
    void CheckMPMaxUp();

private:
    void ShowAble(bool isAble);

    Ref<Label> labelMaxUp, labelNeedMaxCnt;
    Ref<Image> imgMpSmall;
    Ref<Node> coverSprite, effGlowSprite, levelUpEffPivot;
    int _shownStep = 0;
};

}  // namespace velmora
