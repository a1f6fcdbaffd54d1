// The skills that no table row holds: a camp's shot, a spawned enemy's shield, and what the player's spells lay on a
// fighter.
#pragma once

#include <string_view>

#include "tables/rows/skill_info.h"

namespace velmora {

struct CommonConstants;

/// From this level on a camp's shots carry its skill.
inline constexpr int kCampSkillLevel = 3;

/// Empty below kCampSkillLevel. It damages and stuns, and from the next level on poisons too.
SkillInfo CampSkill(std::string_view charId, int campLevel, const CommonConstants& constants);

/// An item that a fighter takes on itself.
SkillItem SelfItem(SkillType type, std::string_view effect, double duration = 0, double value = 0);

}  // namespace velmora
