// What the full and the small hero card have in common: a copy of the record and of its row, and the pictures that
// follow from the row. The cards' looks are in content/scenes/kit/hero_cards.xml.
#pragma once

#include "engine/scene/component.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"

namespace velmora {

class Image;
class Label;

/// These two are empty for a kind that has no icon.
std::string_view TribeSpriteName(Tribe tribe);
std::string_view AtkTypeSpriteName(AtkType type);
/// Does nothing for an empty name.
void ReplaceSprite(Ref<Image> image, std::string_view name);

/// Writes the number and puts the icon just left of it, but never right of `iconMaxX`.
void ShowPowerBesideIcon(Label& label, Node& icon, int power, float iconMaxX);

class HeroCard : public Component {
public:
    Ref<Image> bgSprite;  ///< The grade's frame.
    Ref<Image> faceBgSprite, typeSprite, typeBgSprite, atkTypeSprite, charTypeSprite, starSprite;
    Ref<Label> mpLabel;

    /// The mana cost after buffs.
    int CheckNeedMp() const;
    static std::string GetCharTypeSpriteName(CharType type);

protected:
    /// `frame` is a pattern that takes the grade.
    void ShowHero(const GD_Char& hero, Image& face, std::string_view frame);

    GD_Char _hero;
    CharInfo _row;
};

}  // namespace velmora
