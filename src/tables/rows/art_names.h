// The names by which play finds the art and the texts of a table's rows: a fighter's figure, bullets and portraits,
// the effects that skills show, and the English texts. The bake knows what it made of the art, and the game what the
// data folder holds; the rules judge the cells against either through `NamedAssets`.
#pragma once

#include <string>
#include <string_view>

#include "core/my_strings.h"
#include "engine/base/reflect.h"
#include "engine/base/strings.h"
#include "tables/rows/char_enums.h"
#include "tables/rows/template_index.h"

namespace velmora {

/// What the bake made of the art and the texts, as the tables name them.
class NamedAssets {
public:
    /// Whether the bundle holds the template of that figure.
    virtual bool HasFigure(std::string_view bundle, std::string_view figure) const = 0;
    /// The figure's animation of that name; null when the figure or the animation is missing.
    virtual const FigureAnimation* FindAnimation(std::string_view bundle, std::string_view figure,
                                                 std::string_view animation) const = 0;
    /// Whether an atlas of the data folder holds the picture.
    virtual bool HasPicture(std::string_view name) const = 0;
    virtual bool HasText(std::string_view key, std::string_view sheet) const = 0;

protected:
    ~NamedAssets() = default;
};

/// A line of the bake's list of templates: the bundle and the template.
inline std::string TemplateEntry(std::string_view bundle, std::string_view figure) {
    return std::string(bundle) + "/" + std::string(figure);
}

/// The id without any "Ev_": an evolved hero has the figure, the skill, the portraits and the talk of its first form.
inline std::string AnimationId(std::string_view charId) {
    return ReplaceAll(charId, MyStrings::Ev_, "");
}
/// A figure is in the bundle of its name in lower case; a bullet in its fighter's.
inline std::string BundleOf(std::string_view animationId) {
    return ToLower(animationId);
}
inline std::string BulletName(std::string_view animationId) {
    return ReplaceAll(MyStrings::BulletNameFormat, "{0}", animationId);
}
inline std::string SkillBulletName(std::string_view animationId) {
    return ReplaceAll(MyStrings::SkillBulletNameFormat, "{0}", animationId);
}
/// The last blows of a fighter's "atk" and "skill" that it deals: "atk6" and "skill11".
inline constexpr int kFighterAtkBlows = 6;
inline constexpr int kFighterSkillBlows = 11;

/// Whether a fighter plays its figure's "skillcast" before its skill. The bomb's figure has one that is never played.
inline bool CastsBeforeTheSkill(std::string_view animationId, bool hasSkillcast) {
    return hasSkillcast && !Contains(animationId, MyStrings::bombie);
}

/// The picture of a fighter on cards and lists: that of its first form, or "_2" of an evolved one.
inline std::string PortraitName(std::string_view charId, bool isEvolve) {
    return AnimationId(charId) + (isEvolve ? "_2" : "_1");
}
/// The emblem of a hero's special skill, on the hero's screens beside its title "LBL_<type>" of [UICommon].
inline std::string SkillEmblemName(SpecialSkillType type) {
    return "ico_" + ToLower(EnumName(type)) + "_c";
}
/// A camp's picture, on the stage information when its stage has no boss.
inline std::string CampIconName(std::string_view charId) {
    return "ico_" + std::string(charId);
}

/// The effects that the battle loads for the skills to show, each from the bundle of its name: what a skill's SkillEff
/// may name.
inline constexpr const char* kSkillEffects[] = {
    MyStrings::healing_each_small_ef, MyStrings::debuff_fear,           MyStrings::buff_invincible,
    MyStrings::buff_evade_up,         MyStrings::buff_cripercent_up,    MyStrings::buff_atk_up,
    MyStrings::buff_cridamage_up,     MyStrings::debuff_phydef_down,    MyStrings::debuff_stun,
    MyStrings::debuff_atkspeed_down,  MyStrings::debuff_movespeed_down, MyStrings::buff_detect,
    MyStrings::debuff_curse,          MyStrings::buff_atkspeed_up,      MyStrings::buff_movespeed_up,
    MyStrings::buff_physhield,        MyStrings::buff_phydef_up,        MyStrings::buff_magshield,
    MyStrings::debuff_silence,        MyStrings::debuff_shield_remove,  MyStrings::debuff_poison_dot,
    MyStrings::debuff_magdef_down,    MyStrings::buff_skilltrigger_up,  MyStrings::debuff_atk_down,
    MyStrings::debuff_aggro,          MyStrings::buff_reflect,          MyStrings::debuff_cripercent_down,
    MyStrings::debuff_evade_down,     MyStrings::hit_fixdamage_ef,      MyStrings::debuff_confusion,
    MyStrings::buff_allImmunity,      MyStrings::buff_magdef_up,        MyStrings::leafmon_ef_skill,
    MyStrings::E_leafmon_ef_skill,    MyStrings::E_watersoul_ef_skill,  MyStrings::buff_revive,
    MyStrings::buff_shotman,          MyStrings::buff_E_shotman,        MyStrings::debuff_hold,
};

}  // namespace velmora
