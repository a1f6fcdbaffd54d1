// A row of the skill table: a fighter's skill with its up to three effects.
#pragma once

#include <string>
#include <vector>

#include "tables/rows/buff_info.h"
#include "tables/rows/char_enums.h"

namespace velmora {

class TableSheet;

/// Not numbered as BuffType is.
VELMORA_ENUM(SkillType, None, Atk, Hp, PhyDef, MagDef, MoveSpeed, AtkSpeed, CriPercent, CriDamage, CharInterval,
             RegenTime, AtkRange, Evade, Stun, StunImmunity, Hold, HoldImmunity, KnockBack, KnockBackImmunity, Fear,
             FearImmunity, Confusion, ConfusionImmunity, Aggro, Curse, CurseImmunity, Poison, PoisonImmunity,
             AllImmunity, PhyDefInvalid, MagDefInvalid, DamageDecrease, Invincible, PerfectHit, PhyShield, MagShield,
             Reflect, Stealth, AtkCopy, AtkChange, Detect, SkillTrigger, Clone, Revive, Teleport, Heal, OnceEvade,
             Damage, FixDamage, SplashDamage, AddDamage, Blood, OneKill, GoldGet, CashGet, SoulGet, PhyShieldRemove,
             MagShieldRemove, Silence, SilenceImmunity, LowestPriority = 99);

struct SkillItem {
    velmora::HitDir HitDir{};
    velmora::SkillType SkillType{};
    velmora::AtkType SkillAtkType{};
    float SkillDuration = 0;
    float SkillRate = 0;
    TargetType SkillTarget{};
    double SkillValue = 0;
    std::string SkillEff;  ///< The effect to show, or "None".
    AtkRangeType RangeType{};
    float Range = 0;
    int Slot = 0;  ///< Of a row's effects, from 1: the number of the columns that it was read from.
};

struct SkillInfo {
    std::string CharId;  ///< An animation id: never an evolved form's.
    float CoolTime = 0;
    float AtkRange = 0;
    float TriggerRate = 0;
    velmora::AtkPosType AtkPosType{};
    bool HasBullet = false;
    velmora::BulletType BulletType{};
    float BulletMoveSpeed = 0;
    int AtkCount = 0;
    int BulletAtkCount = 0;
    std::vector<SkillItem> SkillItemList;
};

std::vector<SkillInfo> ReadSkillRows(const TableSheet& sheet);

}  // namespace velmora
