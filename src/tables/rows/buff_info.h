// What a buff changes and whom it applies to. Tables and text sheets spell the names; saves hold the numbers.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

// The numbers run on from None = 0 except at Detect, whose explicit 49 leaves 48 without a name:
// MagShield is 47, Detect 49, Stealth 50. Since saves hold the numbers, a new kind belongs at the
// end. One put in after Detect would move Stealth to 51 and change what a saved 50 means. Tables
// match by spelling, so respelling a name here parts it from the cells that use it.
VELMORA_ENUM(BuffType, None, Atk, Hp, PhyDef, MagDef, MoveSpeed, AtkSpeed, CriPercent, CriDamage, CharInterval,
             RegenTime, AtkRange, Evade, Stun, StunImmunity, Airborne, AirborneImmunity, KnockBack, KnockBackImmunity,
             Slow, SlowImmunity, Fear, FearImmunity, Confusion, ConfusionImmunity, Silence, SilenceImmunity, Curse,
             CurseImmunity, Poison, PoisonImmunity, StrongPoison, StrongPoisonImmunity, Freeze, FreezeImmunity,
             AllImmunity, BossDamageDecrease, KillSkillTrigger, SkillHeal, KillHeal, BossAddDamage, DamageDecrease,
             Aggro, Reflect, DamageHeal, Invincible, PhyShield, MagShield, Detect = 49, Stealth, Revive, Teleport, Heal,
             OnceEvade, Damage, FixDamage, SplashDamage, AddDamage, Blood, OneKill, HeavenStat, MiddleStat, DevilStat,
             HeavenSkillTrigger, MiddleSkillTrigger, DevilSkillTrigger, RebirthSoul, RebirthStartFloor, QuestGoldGet,
             QuestOpenGold, QuestCompleteTime, QuestLvUpGold, OurCampHp, EnemyCampHp, OfflineSpeed, GameSpeed,
             ChestGoldGet, DungeonMaterial, DungeonCompleteTime, CharLvUpGold, UserSkillTime, Explore, Hold,
             HoldImmunity, StageRevive, PvPRevive, RaidRevive, PhyShieldRemove, MagShieldRemove, CampAtk,
             CampDamageRange, CampCoolTime, StageFixDamage, PvPFixDamage, RaidFixDamage, BuffRemove, ZombieClone,
             TotemAtk, TotemPhyDef, TotemMagDef, DoulbleBullet, UserSkillBullet, UserSkillUp, LinkChar, EquipSet2,
             EquipSet4, PvPTicketMaxUp, RaidTicketMaxUp, AutoChest, StageJump, SkillTrigger, RebirthSoulPlus,
             RebirthSoulTimes, RebirthStartFloorPlus, RebirthStartFloorTimes, DungeonCompleteTimePlus,
             DungeonCompleteTimeTimes, DungeonMaterialPlus, DungeonMaterialTimes, QuestCompleteTimePlus,
             QuestCompleteTimeTimes, GameSpeedPlus, GameSpeedTimes, OfflineSpeedPlus, OfflineSpeedTimes, CharAtkPlus,
             CharAtkTimes, HonorGetPlus, HonorGetTimes, RebirthStoneGetPlus, RebirthStoneGetTimes,
             QuestAutoCashDiscountPlus, PvPTicketChargeTimePlus, RaidTicketChargeTimePlus, GameAuto, DailyCash,
             DailyHonor, DailyCharGradeFixTicket6, DailyEquipGradeFixTicket6, DailyCharGachaTicket,
             DailyEquipGachaTicket, DailyDungeonAutoTicket, DungeonBossTicketChargeTimePlus, DailyToken,
             DungeonBossTicketMaxUp, ChestOrbGet, QuestOpenGoldPlus, GetMpUp, GetApUp, GetSpUp, GetGpUp, GetDpUp,
             MpRate, ApRate, SpRate, GpRate, DpRate, MpDecrease, PopulationUp, MeteoDecrease, FreezeDecrease,
             InvincibleDecrease, HealDecrease, FearDecrease, MpMaxUp, MpSpeedUp, CharMp, BattleGoldUp, CampHp,
             PuzzleMpUp, PuzzleSpUp, PuzzleDamageUp, PuzzleAtkUp, PuzzleMpSpUp);

// Numbered without a gap from None = 0 to Sprinter = 27, so a new target goes last. Some names
// also occur in CharType under other numbers, such as Dealer, which is 24 here and 1 there, so the
// two convert by name and not by a cast.
VELMORA_ENUM(TargetType, None, User, Me, Ally, AllyAll, Enemy, EnemyAll, HeavenAlly, HeavenEnemy, MiddleAlly,
             MiddleEnemy, DevilAlly, DevilEnemy, Camp, PostBox, AllyCamp, EnemyCamp, Mp, Ap, Sp, Gp, Dp, Spell, Balance,
             Dealer, Healer, Tanker, Sprinter);

// One effect with its target and its size. A default one has type None, target None and value 0.
// Two members bear the names of their types, so BuffType is written with its namespace: inside the
// struct the plain name comes to mean the member.
struct BuffInfo {
    velmora::BuffType BuffType{};
    TargetType BuffTarget{};
    double BuffValue = 0;  ///< Percentages are whole numbers.
};

}  // namespace velmora
