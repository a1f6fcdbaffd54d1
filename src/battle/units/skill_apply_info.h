// A lasting effect that is active on a fighter, and the stats that skills can change.
#pragma once

#include <vector>

#include "tables/rows/skill_info.h"

namespace velmora {

/// Effects of one class end together.
enum class SkillApplyType { None, CCDebuff, CCBuff, PhyShield, MagShield, Blood, Etc };

struct SkillApplyInfo {
    SkillApplyType type{};
    SkillItem item;
};

/// In order of arrival.
using SkillApplyList = std::vector<SkillApplyInfo>;

/// AtkSpeed addresses the delay between attacks, and SkillTrigger the trigger rate of the fighter's skill.
enum class CharStatType {
    None,
    Hp,
    Atk,
    PhyDef,
    MagDef,
    MoveSpeed,
    AtkSpeed,
    CriPercent,
    CriDamage,
    Evade,
    CharInterval,
    RegenTime,
    AtkRange,
    Explore,
    SkillTrigger
};

}  // namespace velmora
