// The kinds that character, skill and spawn rows name. Saves and the game server hold the numbers.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(Tribe, None, Heaven, Middle, Devil);
VELMORA_ENUM(CharAttribute, None, Light, Dark);
VELMORA_ENUM(CharType, None, Dealer, Tanker, Healer, Supporter, Sprinter, Balance, Bomber);
VELMORA_ENUM(BulletRangeType, None, MeleeSingle, MeleeRange, BulletSingle, BulletRange, BulletPassThrougnArrow);
VELMORA_ENUM(SpecialSkillType, None, Fear, KnockBack, Stun, Stealth, Detect, Curse, Clone, Silence, Poison, Hold,
             Invincible, Confusion, Aggro, GoldGet, Damage, StatUp, StatDown, PhyShieldRemove, PhyShield, Heal,
             MagShield, SplashDamage);
VELMORA_ENUM(CharSize, None, Small, Mid, Large);
VELMORA_ENUM(AtkType, None, Physical, Magic, Both);
VELMORA_ENUM(AtkRangeType, None, Single, Range);
VELMORA_ENUM(HitDir, None, One, Both);
VELMORA_ENUM(AtkPosType, None, AtkPos, CurrPos, OrgPos, SkillBuffPos, SkillPos);
VELMORA_ENUM(BulletType, None, Arrow, PassThroughArrow, Bomb, SmartBomb, Missile, TweenMeteo, Spawn, SpawnPos, Attach,
             TweenMissile);
VELMORA_ENUM(HitEffType, None, Short, Long, Boom, Fire, Line, Poison, Thunder, Water, Wind);
VELMORA_ENUM(CharShieldType, None, PhyShield, MagShield, AllShield);

/// The stat that one of a hero's five piece levels raises.
VELMORA_ENUM(PieceType, None, Atk, Hp, PhyDef, MagDef, Explore);

}  // namespace velmora
