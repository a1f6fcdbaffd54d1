// What a spending report says was bought, and what it was paid with. Table ids are matched to these names.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

// The spelling of each member is data as well as code: an id in a table finds its member by name,
// so a member that is renamed, or tidied into one style, no longer fits its id until the table
// changes too. That is why forms such as CharLvUp, camp_atk and Use_spell_heal stand side by side.
// A new id needs a member of the same name here. ItemType below is tied by number instead, so
// there the order matters. NormalCharChest, RareCharChest, EpicCharChest and LegendCharChest occur
// in both lists, so take care which type is meant.
VELMORA_ENUM(CurrencySpendType, Cash1, Cash2, Cash3, Cash4, Cash5, Cash6, Gold1, Gold2, Gold3, Gold4, Gold5, Gold6,
             DailyItem_Gold, DailyItem_Cash, daily_monster_package, normal_monster_package, rare_monster_package,
             epic_monster_package, legend_monster_package, NormalCharChest, RareCharChest, EpicCharChest,
             LegendCharChest, CharLvUp, CharEvolve, CharTranscend_1, CharTranscend_2, CharTranscend_3, legend_firefox,
             legend_E_appletree, legend_E_doggy, legend_E_ironfan, legend_bluelion, legend_venus, legend_poko,
             legend_straweye, legend_widowspider, legend_phoenix, legend_gongmiin, legend_gorilla, legend_cheondung,
             legend_E_donutchef, legend_eggfry, battle_mp_decrease, battle_mpmax_up, battle_mpspeed_up,
             battle_puzzlemp_up, battle_puzzlesp_up, battle_puzzledamage_up, battle_puzzleatk_up, battle_puzzlempsp_up,
             battle_heaven_atk, battle_heaven_hp, battle_heaven_cripercent, battle_heaven_cridamage,
             battle_heaven_evade, spell_meteo_enhance, spell_invincible_enhance, spell_fear_enhance, spell_heal_enhance,
             spell_meteo_decrease, spell_invincible_decrease, spell_fear_decrease, spell_heal_decrease, camp_atk,
             camp_hp, camp_cooltime, camp_damagerange, camp_goldget, Use_spell_meteo, Use_spell_invincible,
             Use_spell_fear, Use_spell_heal, Char_AtkUp);

/// The members of RewardType with the same numbers, and real money.
VELMORA_ENUM(ItemType, None, Gold, Cash, Soul, Honor, CharId, TreasureId, PvPTicket, DungeonAutoTicket, CharGachaTicket,
             EquipGachaTicket, Material1, Material2, Material3, Material4, Material5, Material6, EquipId,
             CharGradeFixTicket5, CharGradeFixTicket6, EquipGradeFixTicket5, EquipGradeFixTicket6, ServerCharId,
             ServerEquipId, VIPPoint, EmblemId, Buff, MasteryResetTicket, CharTranscendStone, NormalPowder,
             SpecialPowder, LegendPowder, BossToken, Orb, ArcheologyExp, DungeonBossTicket, PackageBonus, CharPiece1,
             CharPiece2, CharPiece3, CharPiece4, CharPiece5, CharPiece6, NormalCharChest, NormalMasteryChest,
             RareCharChest, RareMasteryChest, EpicCharChest, EpicMasteryChest, LegendCharChest, LegendMasteryChest,
             CharGradeFixTicket1, CharGradeFixTicket2, CharGradeFixTicket3, CharGradeFixTicket4, MasteryGradeFixTicket1,
             MasteryGradeFixTicket2, MasteryGradeFixTicket3, MasteryGradeFixTicket4, MasteryGradeFixTicket5,
             MasteryGradeFixTicket6, IAP);

}  // namespace velmora
