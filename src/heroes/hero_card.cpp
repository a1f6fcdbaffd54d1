/*
 * Turns a hero's table row into the sprites that hero cards share. ShowHero keeps copies of the
 * record and the row and derives the sprite names from that row; CheckNeedMp reads the same
 * copies, so it needs an earlier ShowHero.
 */
#include "heroes/hero_card.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/hero_records.h"
#include "puzzle/summon_cost.h"
#include "tables/char_texts.h"

namespace velmora {

std::string_view TribeSpriteName(Tribe tribe) {
    switch (tribe) {
        case Tribe::Heaven: return "ico_heaven";
        case Tribe::Middle: return "ico_middle";
        case Tribe::Devil: return "ico_devil";
        default: return {};
    }
}

std::string_view AtkTypeSpriteName(AtkType type) {
    switch (type) {
        case AtkType::Physical: return "ico_stat_atk";
        case AtkType::Magic: return "ico_stat_magic_atk";
        default: return {};
    }
}

void ReplaceSprite(Ref<Image> image, std::string_view name) {
    if (!name.empty()) image->SetSprite(name);
}

// The label's position counts as its centre, and its printed width is known only once the text is
// set. With the label at 100 and a width of 61, the left edge is 100 - 30 = 70 and the icon goes
// to 45, or to `iconMaxX` if that is smaller.
void ShowPowerBesideIcon(Label& label, Node& icon, int power, float iconMaxX) {
    constexpr float kGap = 25;
    label.SetText(ToText(power));
    const float left = label.GetNode().LocalPosition().x - std::floor(label.PrintedSize().x / 2);
    icon.SetLocalX(std::min(left - kGap, iconMaxX));
}

int HeroCard::CheckNeedMp() const {
    return SummonCost(_hero, _row);
}

std::string HeroCard::GetCharTypeSpriteName(CharType type) {
    return Format("img_class_{0}", EnumName(type));
}

void HeroCard::ShowHero(const GD_Char& hero, Image& face, std::string_view frame) {
    _row = RowOf(hero);
    _hero = hero;
    face.SetSprite(PortraitSpriteName(_row));
    // The caller's pattern is filled in here, while the other frames have fixed patterns: grade 3
    // gives "img_frame_bg_03".
    bgSprite->SetSprite(Format(frame, _row.Grade));
    faceBgSprite->SetSprite(Format("img_frame_bg_0{0}", _row.Grade));
    starSprite->SetSprite(Format("img_stargrade_0{0}", _row.Grade));
    charTypeSprite->SetSprite(GetCharTypeSpriteName(_row.CharType));
    typeBgSprite->SetSprite(Format("img_class_bg_{0}", EnumName(_row.CharType)));
    ReplaceSprite(typeSprite, TribeSpriteName(_row.Tribe));
    ReplaceSprite(atkTypeSprite, AtkTypeSpriteName(_row.AtkType));
}

}  // namespace velmora
