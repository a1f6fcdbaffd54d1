// The game's sounds. Each member is the name of its clip in content/audio/.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(BgmType, Lobby, Stage);

VELMORA_ENUM(UISoundType, none, sfx_battle_defeat, sfx_battle_victory, sfx_buy, sfx_cancel_btn, sfx_chest_open,
             sfx_enhance, sfx_evolve, sfx_level_up, sfx_normal_btn, sfx_reward_get, sfx_slot_mount, sfx_gacha1A,
             sfx_battle_start_1, sfx_battle_start_2, sfx_missile_bomb, sfx_missile_charge, sfx_mp_charge, sfx_newchar,
             sfx_pvp_match, sfx_Match3_Alert1, sfx_Match3_BlockPop, sfx_Match3_ManaUp, sfx_Match3_WrongMove);

VELMORA_ENUM(SfxType, sfx_bullet_atk, sfx_bullet_gun, sfx_campexplosion, sfx_die, sfx_heal_skill, sfx_hit_boom,
             sfx_hit_fire, sfx_hit_normal, sfx_hit_thunder, sfx_hit_water, sfx_statdown_skill, sfx_statup_skill,
             sfx_userskill1_1, sfx_userskill1_2, sfx_userskill1_3, sfx_userskill1_4, sfx_userskill2_1, sfx_userskill2_2,
             sfx_userskill3, sfx_userskill4, sfx_userskill5, sfx_E_bossgoblin_1, sfx_E_bossgoblin_2, sfx_E_catboss_1,
             sfx_E_catboss_2, sfx_E_deadtree, sfx_E_desertking, sfx_E_maskgoblin, sfx_E_twins, sfx_E_dragonviolet,
             sfx_puzzle_change, sfx_puzzle_hint, sfx_max_mana, sfx_damage_puzzle, sfx_spell);

/// Misspelt like the preference keys that hold it. Anything but Off counts as on.
VELMORA_ENUM(SoundVolumn, Off, Low, Mid, High);

}  // namespace velmora
