// The orders that a list of heroes can be asked for. The roster offers Grade, Enhance, Atk, Hp, Level and Mana.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(SortType, None, GetTime, Grade, Enhance, Atk, Hp, PhyDef, MagDef, AtkSpeed, MoveSpeed, Explore, Evolve,
             Transcend, Heaven, Middle, Devil, Light, Dark, Weapon, Armor, SecondDef, Accessory, Piece, Have1, Have2,
             Have3, Have4, Have, Complete, TeamAutoSetHeaven, TeamAutoSetMiddle, TeamAutoSetDevil, TeamAutoSetLight,
             TeamAutoSetDark, TeamAutoSet, PvPTeamAutoSet, EliteTeamAutoSet, DungeonTeamAutoSet, EquipAutoSet,
             BulkSellGrade, Dealer, Tanker, Healer, Supporter, OfflineSpeed, GetSoul, StartStage, Level, Mana);

}  // namespace velmora
