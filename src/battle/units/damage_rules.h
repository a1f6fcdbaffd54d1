// The arithmetic of a blow, in the order in which a fighter meets it: the teams' buffs, the critical and the skill's
// share, defence, and last the tribes and the shield.
#pragma once

#include "battle/units/char_stat.h"
#include "tables/rows/char_info.h"
#include "tables/rows/skill_info.h"

namespace velmora {

struct CommonConstants;
struct LabUserBuffInfo;

/// A plain attack's value against one target. Both buffs are percents.
double TeamBuffedAtk(double atk, double bossAddDamage, bool isTargetBoss, double targetDamageDecrease);

/// A damage skill takes its percent of a whole attack, and so of `atkCount` hits.
double BlowAtk(const CharStat& attacker, bool isCritical, SkillType skillType, double skillValue, int atkCount);

/// The share of the target's defence that counts.
float ExtractPenentrateDamageRate(const CharStat& attacker, bool isStageOrPvP);
/// What defence would bring to 0 or less deals 1.
double DamageAfterDefence(double atk, AtkType atkType, const CharStat& target, float defenceShare);

/// The attacker's bonus against that tribe, as an amount.
double ExtractAdditionalTribeDamage(Tribe targetTribe, const CharStat& attacker);
/// Heaven beats Devil, Devil beats Middle, and Middle beats Heaven.
double ExtractTribeDamage(Tribe atkTribe, Tribe targetTribe, double damage, const CommonConstants& constants);
/// The two above, and the physical shield.
double FinalDamage(double damage, const CharInfo& attackerInfo, const CharStat& attacker, Tribe targetTribe,
                   bool hasPhyShield, const CommonConstants& constants);

/// What one enemy loses to a meteor: half of its damage. `research` is null when the player has none.
double MeteoDamage(const CommonConstants& constants, const LabUserBuffInfo* research);
/// The value of a research's first detail at its level; 0 for no research, or one with no details.
double FirstDetailValue(const LabUserBuffInfo* research);

}  // namespace velmora
