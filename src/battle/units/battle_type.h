// The kinds of battle, and the player's spells.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

/// Only Stage and PvP are ever fought.
VELMORA_ENUM(BattleType, None, Stage, PvP, Elite, Raid);

VELMORA_ENUM(UserSkillType, None, Meteo, Freeze, Invincible, Heal, Fear);

}  // namespace velmora
