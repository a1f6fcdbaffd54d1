// The small hero card, 176 by 176. It takes no touches itself.
#pragma once

#include "heroes/hero_card.h"

namespace velmora {

class CharMiniItem : public HeroCard {
public:
    Ref<Image> faceSprite;
    Ref<Label> unitCountLabel;

    void SetCharMiniItem(const GD_Char& hero);

    const GD_Char& gd_Char() const { return _hero; }
    const CharInfo& charInfo() const { return _row; }
    /// The mana cost shown, which is never negative.
    int NeedMp() const { return _needMp; }

private:
    int _needMp = 0;
};

}  // namespace velmora
