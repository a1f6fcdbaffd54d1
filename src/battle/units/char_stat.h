// A fighter's stat block. Each fighter keeps the block it spawned with and the current one, which buffs and blows
// change.
#pragma once

namespace velmora {

struct CharStat {
    double Atk = 0;  ///< Damage of one hit.
    double Hp = 0;
    double PhyDef = 0;
    double MagDef = 0;
    float MoveSpeed = 0;
    float AtkSpeed = 0;  ///< Time between attacks: less is faster.
    float AtkDelay = 0;
    float AtkAnimClipTime = 0;
    float CriPercent = 0;  ///< This, CriDamage and Evade are percents.
    float CriDamage = 0;
    float Evade = 0;
    float CharInterval = 0;  ///< Seconds between two summons.
    float RegenTime = 0;
    float AtkRange = 0;
    float DamageRange = 0;
    float BulletMoveSpeed = 0;
    float moveBackSpeedForDie = 0;
    float moveBackSpeedForGroggy = 0;
    float moveBackWhenOnHit = 0;  ///< A distance.
    double Explore = 0;
    double CriAtk = 0;  ///< Damage of a critical hit.
    float skeletonScale = 0;
    float AtkDelayOrigin = 0;
    double HPOrigin = 0;
    float AtkToDevildom = 0;  ///< This and the next two are percents of attack.
    float AtkToMiddle = 0;
    float AtkToHeaven = 0;
    float AtkPenetrateInAdventure = 0;  ///< This and the next three are fractions of defence ignored.
    float AtkPenetrateInArena = 0;
    float AtkPenetrateInElite = 0;
    float AtkPenetrate = 0;
    float AtkAdjustToHitTarget = 0;
    float AtkDelayAdjustToHitTarget = 0;
    float MoveSpeedToHitTarget = 0;
    float BuffRange = 0;
    float HitAndHeal = 0;  ///< Share of attack healed on each hit.
    float ResurrectRateAdventure = 0;
    float ResurrectRateArena = 0;
    float ResurrectRateElite = 0;
    float AdditionalSkillRate = 0;
    bool bAtkAdjustByMastery = false;
    bool bAtkDelayAdjustByMastery = false;
    bool bMoveSpeedAdjustByMastery = false;
    bool bNonReactionAttack = false;  ///< Its hits push nobody back.
};

}  // namespace velmora
