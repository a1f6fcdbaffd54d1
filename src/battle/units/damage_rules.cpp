/*
 * Works out what a blow or a meteor costs its target, from stat blocks, table rows and constants
 * that the caller passes in. The functions keep no state and change none of their arguments, so
 * the caller decides the order. That order matters, because defence is subtracted while most other
 * steps multiply: a bonus put before defence gives a different result from one put after it.
 * FinalDamage() runs the closing steps itself, and both research functions treat missing research
 * as 0.
 */
#include "battle/units/damage_rules.h"

#include "battle/units/skill_utils.h"
#include "player/gd_user_info.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

double Defence(AtkType atkType, const CharStat& target) {
    switch (atkType) {
        case AtkType::Physical: return target.PhyDef;
        case AtkType::Magic: return target.MagDef;
        // A mixed attack meets the higher of the two defences, not their sum.
        case AtkType::Both: return std::max(target.PhyDef, target.MagDef);
        default: return 0;
    }
}

bool Beats(Tribe attacker, Tribe target) {
    return (attacker == Tribe::Devil && target == Tribe::Middle) ||
           (attacker == Tribe::Middle && target == Tribe::Heaven) ||
           (attacker == Tribe::Heaven && target == Tribe::Devil);
}

const LabBuffDetailsInfo* FirstDetail(const LabUserBuffInfo* research) {
    if (!research || research->LabBuff.LabBuffDetailsInfoList.empty()) return nullptr;
    return &research->LabBuff.LabBuffDetailsInfoList.front();
}

}  // namespace

// The decrease applies to the raised attack: 200 with a boss bonus of 10 is 220, and a decrease of
// 25 leaves 165.
double TeamBuffedAtk(double atk, double bossAddDamage, bool isTargetBoss, double targetDamageDecrease) {
    if (isTargetBoss) atk += atk * bossAddDamage * 0.01;
    return atk - atk * targetDamageDecrease * 0.01;
}

double BlowAtk(const CharStat& attacker, bool isCritical, SkillType skillType, double skillValue, int atkCount) {
    const double atk = isCritical ? attacker.CriAtk : attacker.Atk;
    // With an attack of 100, a value of 150 and 3 hits, a damage skill gives 450; any other skill
    // type ignores both and gives 100.
    return SkillUtils::IsDamageSkill(skillType) ? atk * skillValue * 0.01 * atkCount : atk;
}

float ExtractPenentrateDamageRate(const CharStat& attacker, bool isStageOrPvP) {
    const float base = isStageOrPvP ? 1 - attacker.AtkPenetrateInAdventure : 1;
    // The two penetrations add up: 0.3 and 0.2 leave half the defence. Past a total of 1 the floor
    // of 0 holds, or defence would add damage.
    return std::max(0.0f, base - attacker.AtkPenetrate);
}

double DamageAfterDefence(double atk, AtkType atkType, const CharStat& target, float defenceShare) {
    // An attack of 100 against a defence of 240 at a share of 0.5 comes to -20, and so deals 1.
    const double damage = atk - defenceShare * Defence(atkType, target);
    return damage > 0 ? damage : 1;
}

// Based on the plain Atk, even when the blow was a critical or a skill.
double ExtractAdditionalTribeDamage(Tribe targetTribe, const CharStat& attacker) {
    switch (targetTribe) {
        case Tribe::Devil: return attacker.Atk * attacker.AtkToDevildom * 0.01;
        case Tribe::Middle: return attacker.Atk * attacker.AtkToMiddle * 0.01;
        case Tribe::Heaven: return attacker.Atk * attacker.AtkToHeaven * 0.01;
        default: return 0;
    }
}

double ExtractTribeDamage(Tribe atkTribe, Tribe targetTribe, double damage, const CommonConstants& constants) {
    return Beats(atkTribe, targetTribe) ? damage * (1 + constants.CharTribeAdvantageDamageRate * 0.01) : damage;
}

double FinalDamage(double damage, const CharInfo& attackerInfo, const CharStat& attacker, Tribe targetTribe,
                   bool hasPhyShield, const CommonConstants& constants) {
    // Added first, so the advantage and the shield act on it too: 100 plus 20 is 120, a rate of 25
    // makes it 150, and a shield decrease of 40 leaves 90.
    damage += ExtractAdditionalTribeDamage(targetTribe, attacker);
    damage = ExtractTribeDamage(attackerInfo.Tribe, targetTribe, damage, constants);
    // Only a purely physical attack is weakened; AtkType::Both passes the shield in full.
    const bool isShielded = hasPhyShield && attackerInfo.AtkType == AtkType::Physical;
    return isShielded ? damage * (1 - constants.ShieldDamageDecrease / 100.0) : damage;
}

double MeteoDamage(const CommonConstants& constants, const LabUserBuffInfo* research) {
    double percent = 0;
    if (const LabBuffDetailsInfo* detail = FirstDetail(research)) {
        // Unlike other research it grows with the square of its level, and the game is balanced on that.
        percent = detail->InitBuffValue + detail->IncBuffValue * (research->BuffLv - 1) * research->BuffLv;
    }
    return constants.InitMeteoDamage * (1 + percent * 0.01) / 2;
}

double FirstDetailValue(const LabUserBuffInfo* research) {
    const LabBuffDetailsInfo* detail = FirstDetail(research);
    // Linear in the level: the same 10 and 5 at level 3 give 20, and level 1 gives the initial
    // value alone.
    return detail ? detail->InitBuffValue + detail->IncBuffValue * (research->BuffLv - 1) : 0;
}

}  // namespace velmora
