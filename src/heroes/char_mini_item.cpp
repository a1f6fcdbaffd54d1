/*
 * Fills the small card from a hero's record and keeps the mana cost it shows for callers to read.
 */
#include "heroes/char_mini_item.h"

#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmora {

VELMORA_COMPONENT(CharMiniItem, faceSprite, bgSprite, faceBgSprite, typeSprite, typeBgSprite, atkTypeSprite,
                  charTypeSprite, starSprite, mpLabel, unitCountLabel);

void CharMiniItem::SetCharMiniItem(const GD_Char& hero) {
    ShowHero(hero, *faceSprite, "img_frame_class_mini_0{0}");
    // ShowHero comes first because the cost belongs to the card's current hero; a cost of -1
    // becomes 0.
    _needMp = std::max(CheckNeedMp(), 0);
    mpLabel->SetText(ToText(_needMp));
    unitCountLabel->SetText(ToText(_row.Population));
}

}  // namespace velmora
