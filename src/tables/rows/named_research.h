// The research that play asks for by its id, and what it reads of each. The laboratory table must hold every one of
// them in its category, with a detail of the buff type asked for, and play takes the ids from here.
#pragma once

#include <array>
#include <string_view>

#include "core/my_strings.h"
#include "tables/rows/lab_buff_info.h"

namespace velmora {

/// A research that play looks up by its id among the player's research of its category, for the value of one type.
struct NamedResearch {
    std::string_view id;
    BuffCat category;
    BuffType type;
    /// Its first detail is read, whatever the others hold, so that detail must be of the type.
    bool isFirstDetail = false;
};

namespace research {

// The mana, the puzzle's yields and its damage.
inline constexpr NamedResearch kMpSpeedUp{MyStrings::battle_mpspeed_up, BuffCat::Battle, BuffType::MpSpeedUp};
inline constexpr NamedResearch kMpMaxUp{MyStrings::battle_mpmax_up, BuffCat::Battle, BuffType::MpMaxUp};
inline constexpr NamedResearch kMpDecrease{MyStrings::battle_mp_decrease, BuffCat::Battle, BuffType::MpDecrease};
inline constexpr NamedResearch kPopulationUp{MyStrings::battle_population_up, BuffCat::Battle, BuffType::PopulationUp};
inline constexpr NamedResearch kPuzzleMpUp{MyStrings::battle_puzzlemp_up, BuffCat::Battle, BuffType::PuzzleMpUp};
inline constexpr NamedResearch kPuzzleSpUp{MyStrings::battle_puzzlesp_up, BuffCat::Battle, BuffType::PuzzleSpUp};
inline constexpr NamedResearch kPuzzleMpSpUp{MyStrings::battle_puzzlempsp_up, BuffCat::Battle, BuffType::PuzzleMpSpUp};
inline constexpr NamedResearch kPuzzleAtkUp{MyStrings::battle_puzzleatk_up, BuffCat::Battle, BuffType::PuzzleAtkUp};
inline constexpr NamedResearch kPuzzleDamageUp{MyStrings::battle_puzzledamage_up, BuffCat::Battle,
                                               BuffType::PuzzleDamageUp, true};

// The spells: each one's research is given when the spell opens, and owning it puts the spell on the bar.
inline constexpr NamedResearch kMeteoEnhance{MyStrings::spell_meteo_enhance, BuffCat::Spell, BuffType::SplashDamage,
                                             true};
inline constexpr NamedResearch kMeteoDecrease{MyStrings::spell_meteo_decrease, BuffCat::Spell, BuffType::MeteoDecrease};
inline constexpr NamedResearch kInvincibleEnhance{MyStrings::spell_invincible_enhance, BuffCat::Spell,
                                                  BuffType::Invincible};
inline constexpr NamedResearch kInvincibleDecrease{MyStrings::spell_invincible_decrease, BuffCat::Spell,
                                                   BuffType::InvincibleDecrease};
inline constexpr NamedResearch kFearEnhance{MyStrings::spell_fear_enhance, BuffCat::Spell, BuffType::Fear};
inline constexpr NamedResearch kFearDecrease{MyStrings::spell_fear_decrease, BuffCat::Spell, BuffType::FearDecrease};
inline constexpr NamedResearch kHealEnhance{MyStrings::spell_heal_enhance, BuffCat::Spell, BuffType::Heal};
inline constexpr NamedResearch kHealDecrease{MyStrings::spell_heal_decrease, BuffCat::Spell, BuffType::HealDecrease};
inline constexpr NamedResearch kFreezeDamage{MyStrings::spell_freeze_enhance, BuffCat::Spell, BuffType::SplashDamage};
inline constexpr NamedResearch kFreezeHold{MyStrings::spell_freeze_enhance, BuffCat::Spell, BuffType::Hold};

// The camp.
inline constexpr NamedResearch kCampAtk{MyStrings::camp_atk, BuffCat::Camp, BuffType::CampAtk, true};
inline constexpr NamedResearch kCampHp{MyStrings::camp_hp, BuffCat::Camp, BuffType::CampHp, true};
inline constexpr NamedResearch kCampDamageRange{MyStrings::camp_damagerange, BuffCat::Camp, BuffType::CampDamageRange,
                                                true};
inline constexpr NamedResearch kCampCoolTime{MyStrings::camp_cooltime, BuffCat::Camp, BuffType::CampCoolTime};
inline constexpr NamedResearch kCampGoldGet{MyStrings::camp_goldget, BuffCat::Camp, BuffType::BattleGoldUp};

}  // namespace research

inline constexpr std::array kNamedResearch{
    research::kMpSpeedUp,          research::kMpMaxUp,       research::kMpDecrease,
    research::kPopulationUp,       research::kPuzzleMpUp,    research::kPuzzleSpUp,
    research::kPuzzleMpSpUp,       research::kPuzzleAtkUp,   research::kPuzzleDamageUp,
    research::kMeteoEnhance,       research::kMeteoDecrease, research::kInvincibleEnhance,
    research::kInvincibleDecrease, research::kFearEnhance,   research::kFearDecrease,
    research::kHealEnhance,        research::kHealDecrease,  research::kFreezeDamage,
    research::kFreezeHold,         research::kCampAtk,       research::kCampHp,
    research::kCampDamageRange,    research::kCampCoolTime,  research::kCampGoldGet,
};

}  // namespace velmora
