// Every fixed name that more than one part of the game spells out, and the names that derive from a character id.
// The table cipher's key and the leaderboard ids are settings, not names. Texts of the interface are in MyUIStrings.
#pragma once

#include <string>
#include <string_view>

namespace velmora {
// The fixed underlying type allows this declaration without the members, so the header stays
// light. Code that names a member needs the full definition, which must keep int as its type or
// the two declarations clash.
enum class HitEffType : int;
}

namespace velmora::MyStrings {

/// The id without any "Ev_": an evolved hero has the animations, the skill and the portraits of its first form.
std::string GetAnimCharId(std::string_view charId);
// Gives exactly what GetAnimCharId gives, so a change to that function moves the atlas ids along
// with the animation ids.
std::string GetCharAtlasCharId(std::string_view charId);

// The id is handed on as it stands and does not pass through GetAnimCharId first, so an evolved
// hero's id arrives with its Ev_ still on.
std::string GetBulletName(std::string_view charId);
// Takes the same raw id as GetBulletName.
std::string GetSkillBulletName(std::string_view charId);
// A type without a case of its own gets hit_short_ef, so callers need no check for an empty name.
std::string GetHitEffName(HitEffType hitEffType);

/// A language's name for itself; "English" for a code that it does not know.
std::string GetOrgSelectLanguage(std::string_view languageCode);

// Scenes
inline constexpr char scLogo[] = "scLogo";
// The constants are char arrays, so == between two of them compares addresses and not text. One
// side has to be a std::string or a std::string_view. The same holds for +, which cannot join two
// arrays.
inline constexpr char scTitle[] = "scTitle";
inline constexpr char scMain[] = "scMain";
inline constexpr char scRestart[] = "scRestart";
// A template's name and not a scene's, although it stands in this group. The word Prefab is in the
// identifier but not in the text.
inline constexpr char GameMasterPrefab[] = "GameMaster";

// Table files
inline constexpr char CommonTableFileName[] = "res_data_0001.txt";
// The number says nothing about the content, so two swapped values still compile and hand a reader
// the wrong table.
inline constexpr char StageTableFileName[] = "res_data_0012.txt";
inline constexpr char CharTableFileName[] = "res_data_0020.txt";
inline constexpr char AchieveTableFileName[] = "res_data_0023.txt";
inline constexpr char SkillTableFileName[] = "res_data_0029.txt";
inline constexpr char BuffRewardTableFileName[] = "res_data_0064.txt";
inline constexpr char LabBuffTableFileName[] = "res_data_0099.txt";
// From here to PvPChannelTableFileName the numbers run from 0100 to 0112 without a gap. The tables
// above are scattered.
inline constexpr char CashShopTableFileName[] = "res_data_0100.txt";
inline constexpr char GoldShopTableFileName[] = "res_data_0101.txt";
inline constexpr char PackageShopTableFileName[] = "res_data_0102.txt";
inline constexpr char ChestShopTableFileName[] = "res_data_0103.txt";
inline constexpr char DailyShopTableFileName[] = "res_data_0104.txt";
inline constexpr char DailyRewardTableFileName[] = "res_data_0105.txt";
// The P before FileName is part of the identifier, so a search for TableFileName finds the other
// tables but not this one.
inline constexpr char DailyMissionTablePFileName[] = "res_data_0106.txt";
inline constexpr char ChapterRewardTableFileName[] = "res_data_0107.txt";
inline constexpr char GiftTableFileName[] = "res_data_0108.txt";
inline constexpr char CampUpgradeTableFileName[] = "res_data_0109.txt";
inline constexpr char WaveTableFileName[] = "res_data_0110.txt";
inline constexpr char PvPAutoTableFileName[] = "res_data_0111.txt";
inline constexpr char PvPChannelTableFileName[] = "res_data_0112.txt";
// This and CharId are texts and not file names, so a loop or a script over the table files has to
// leave them out.
inline constexpr char TableSkipString[] = "*****";
// RewardType has a member of the same name. Inside a function that says using enum RewardType,
// plain CharId means the member and not this text.
inline constexpr char CharId[] = "CharId";

// Text sheets
inline constexpr char LanSheet_Default[] = "Default";
// A sheet is the second argument of localization::Get, next to the key. Each value here repeats
// what follows LanSheet_ in its identifier, and it must match the sheet's own name letter for
// letter.
inline constexpr char LanSheet_Stat[] = "Stat";
// The keys that GetRewardValueStr looks up here are bare character ids, with no LBL_ or other
// prefix in front.
inline constexpr char LanSheet_CharName[] = "CharName";
inline constexpr char LanSheet_AchieveName[] = "AchieveName";
inline constexpr char LanSheet_AchieveDesc[] = "AchieveDesc";
inline constexpr char LanSheet_UserSkillName[] = "UserSkillName";
inline constexpr char LanSheet_UserSkillDesc[] = "UserSkillDesc";
inline constexpr char LanSheet_TowerName[] = "TowerName";
inline constexpr char LanSheet_DungeonName[] = "DungeonName";
inline constexpr char LanSheet_DungeonClearTip[] = "DungeonClearTip";
inline constexpr char LanSheet_ItemName[] = "ItemName";
inline constexpr char LanSheet_QuestName[] = "QuestName";
inline constexpr char LanSheet_QuestDesc[] = "QuestDesc";
inline constexpr char LanSheet_ShopName[] = "ShopName";
inline constexpr char LanSheet_ShopDesc[] = "ShopDesc";
inline constexpr char LanSheet_PostboxName[] = "PostboxName";
// Also keyed by the bare id in GetRewardValueStr, as are EmblemName and EquipName.
inline constexpr char LanSheet_TreasureName[] = "TreasureName";
inline constexpr char LanSheet_TreasureDesc[] = "TreasureDesc";
inline constexpr char LanSheet_GeneralAtkDesc[] = "GeneralAtkDesc";
inline constexpr char LanSheet_SkillDesc[] = "SkillDesc";
inline constexpr char LanSheet_LvSkillName[] = "LvSkillName";
inline constexpr char LanSheet_Tip[] = "Tip";
inline constexpr char LanSheet_CharGeneralTalk[] = "CharGeneralTalk";
inline constexpr char LanSheet_CharSkillTalk[] = "CharSkillTalk";
inline constexpr char LanSheet_DailyMissionName[] = "DailyMissionName";
inline constexpr char LanSheet_PremiumShopName[] = "PremiumShopName";
inline constexpr char LanSheet_PremiumShopDesc[] = "PremiumShopDesc";
inline constexpr char LanSheet_BgmIndex[] = "BgmIndex";
inline constexpr char LanSheet_CharCollectionName[] = "CharCollectionName";
inline constexpr char LanSheet_DungeonCommonTalk[] = "DungeonCommonTalk";
inline constexpr char LanSheet_DungeonNormalTalk1[] = "DungeonNormalTalk1";
inline constexpr char LanSheet_DungeonNormalTalk2[] = "DungeonNormalTalk2";
inline constexpr char LanSheet_DungeonNormalTalk3[] = "DungeonNormalTalk3";
inline constexpr char LanSheet_ServerError[] = "ServerError";
inline constexpr char LanSheet_NoticeTicker[] = "NoticeTicker";
inline constexpr char LanSheet_EmblemName[] = "EmblemName";
inline constexpr char LanSheet_EmblemDesc[] = "EmblemDesc";
inline constexpr char LanSheet_EquipName[] = "EquipName";
inline constexpr char LanSheet_EquipSetName[] = "EquipSetName";
inline constexpr char LanSheet_BuffType[] = "BuffType";
inline constexpr char LanSheet_TargetType[] = "TargetType";
// A different sheet from Stat, one letter away. Mixing them up compiles and is noticed only when a
// text is looked up.
inline constexpr char LanSheet_Stas[] = "Stas";
inline constexpr char LanSheet_StoryName[] = "StoryName";
inline constexpr char LanSheet_StoryDesc[] = "StoryDesc";
inline constexpr char LanSheet_ScenarioName[] = "ScenarioName";
inline constexpr char LanSheet_ScenarioDesc[] = "ScenarioDesc";
inline constexpr char LanSheet_TeamBuffName[] = "TeamBuffName";
inline constexpr char LanSheet_MasteryName[] = "MasteryName";
inline constexpr char LanSheet_MasteryDesc[] = "MasteryDesc";
inline constexpr char LanSheet_OrbBuffName[] = "OrbBuffName";
inline constexpr char LanSheet_OrbBuffDesc[] = "OrbBuffDesc";
inline constexpr char LanSheet_DungeonBossName[] = "DungeonBossName";
inline constexpr char LanSheet_BossAppearTalk[] = "BossAppearTalk";
inline constexpr char LanSheet_BossGeneralTalk[] = "BossGeneralTalk";
// Holds keys of two styles. A reward of type CharId is looked up as MyUIStrings.LBL_Unit, while
// the labels for bullet ranges and character types start directly with LBL_.
inline constexpr char LanSheet_UICommon[] = "UICommon";
inline constexpr char LanSheet_UIDungeon[] = "UIDungeon";
inline constexpr char LanSheet_UIMission[] = "UIMission";
// The mission texts found here are format strings: GetMissionConditionString puts one number into
// them, so a translation has to keep the placeholder.
inline constexpr char LanSheet_UIDungeonBoss[] = "UIDungeonBoss";
// Battle results, battle types and group names all come from this sheet, under the prefixes
// PU_PR_BH_LBL_ and PVP_LBL_.
inline constexpr char LanSheet_UIPvP[] = "UIPvP";
inline constexpr char LanSheet_UISetting[] = "UISetting";
inline constexpr char LanSheet_UIShop[] = "UIShop";
// Holds the texts for where a postbox item came from, under PU_PB_LBL_ and the name of the GetFrom
// member.
inline constexpr char LanSheet_UISubMenu[] = "UISubMenu";
inline constexpr char LanSheet_UIUser[] = "UIUser";
inline constexpr char LanSheet_UIQuest[] = "UIQuest";
inline constexpr char LanSheet_UIUnit[] = "UIUnit";
inline constexpr char LanSheet_UIPrologue[] = "UIPrologue";
inline constexpr char LanSheet_UIPushMessage[] = "UIPushMessage";
inline constexpr char LanSheet_UITitle[] = "UITitle";
inline constexpr char LanSheet_UILobby[] = "UILobby";
inline constexpr char LanSheet_UILabBuff[] = "UILabBuff";
inline constexpr char LanSheet_UIBattle[] = "UIBattle";
inline constexpr char LanSheet_UIDailyReward[] = "UIDailyReward";
inline constexpr char LanSheet_UIStage[] = "UIStage";
inline constexpr char LanSheet_DailyMissionDesc[] = "DailyMissionDesc";
inline constexpr char LanSheet_LabBuffName[] = "LabBuffName";
inline constexpr char LanSheet_UIEtc[] = "UIEtc";

// Object pools
inline constexpr char Pool_UI[] = "UI";
// Has the same text as Char further down, and Pool_Eff the same as Eff. They are separate
// constants, so changing one leaves its twin behind.
inline constexpr char Pool_Char[] = "Char";
inline constexpr char Pool_Eff[] = "Eff";
inline constexpr char Pool_CharUI[] = "CharUI";
inline constexpr char Pool_Battle[] = "Battle";
inline constexpr char Pool_Sfx[] = "Sfx";
// Unlike char, this is an ordinary identifier; the capital letter is all that separates it from
// the keyword.
inline constexpr char Char[] = "Char";
inline constexpr char Eff[] = "Eff";

// Pooled templates
inline constexpr char OrbGetEff[] = "OrbGetEff";
// In this group each text equals its identifier. Renaming the constant alone is harmless, but
// changing the text also needs the template of that name to change.
inline constexpr char CapsuleItem[] = "CapsuleItem";
inline constexpr char Coin[] = "Coin";
inline constexpr char Cash[] = "Cash";
inline constexpr char Orb[] = "Orb";
inline constexpr char HPBar[] = "HPBar";
// The longer name begins differently from DamageEnemyText after DamageEnemy, so neither of the two
// is a prefix of the other.
inline constexpr char DamageEnemyCriText[] = "DamageEnemyCriText";
inline constexpr char DamageEnemyText[] = "DamageEnemyText";
inline constexpr char DamageMeText[] = "DamageMeText";
inline constexpr char HealEnemyText[] = "HealEnemyText";
inline constexpr char HealMeText[] = "HealMeText";
inline constexpr char ApTrailEff[] = "ApTrailEff";
inline constexpr char AtkTrailEff[] = "AtkTrailEff";
inline constexpr char MpSpTrailEff[] = "MpSpTrailEff";
inline constexpr char MpTrailEff[] = "MpTrailEff";
inline constexpr char SpTrailEff[] = "SpTrailEff";

// Slots of a character's skeleton
inline constexpr char CurrPos[] = "CurrPos";
inline constexpr char CenterPos[] = "CenterPos";
// The text has a hyphen, which an identifier cannot have, so here the name and the value differ.
// Look for the slot as CenterPos-low.
inline constexpr char CenterPosLow[] = "CenterPos-low";
inline constexpr char HitPos[] = "HitPos";
inline constexpr char BuffPos[] = "BuffPos";

// Layers
inline constexpr char Layer_Default[] = "Default";
// Equal in text to Pool_UI, but it names a layer. A comparison of texts cannot tell the two apart.
inline constexpr char Layer_UI[] = "UI";

// Hit effects
inline constexpr char hit_short_ef[] = "hit_short_ef";
// GetHitEffName returns the names from hit_short_ef to hit_wind_ef. A new hit type needs a
// constant here and a case there, or it shows the short effect.
inline constexpr char hit_long_ef[] = "hit_long_ef";
inline constexpr char hit_boom_ef[] = "hit_boom_ef";
inline constexpr char hit_fire_ef[] = "hit_fire_ef";
inline constexpr char hit_line_ef[] = "hit_line_ef";
inline constexpr char hit_poison_ef[] = "hit_poison_ef";
inline constexpr char hit_thunder_ef[] = "hit_thunder_ef";
inline constexpr char hit_water_ef[] = "hit_water_ef";
inline constexpr char hit_wind_ef[] = "hit_wind_ef";
// GetHitEffName does not return this one or those that follow in the group, so code that wants
// them has to name them.
inline constexpr char explosion_ef[] = "explosion_ef";
inline constexpr char evade_ef[] = "evade_ef";
inline constexpr char critical_ef[] = "critical_ef";
inline constexpr char immunity_ef[] = "immunity_ef";
// Starts with hit_ like the effects above, yet no HitEffType leads to it.
inline constexpr char hit_fixdamage_ef[] = "hit_fixdamage_ef";

// Status effects
inline constexpr char debuff_fear[] = "debuff_fear";
// The buff_ or debuff_ in front is part of the text. A search for buff_ anywhere in a name also
// matches the debuffs, so test the start of the name instead.
inline constexpr char buff_invincible[] = "buff_invincible";
inline constexpr char buff_evade_up[] = "buff_evade_up";
inline constexpr char buff_cripercent_up[] = "buff_cripercent_up";
inline constexpr char buff_atk_up[] = "buff_atk_up";
// This and buff_skilltrigger_up have no _down partner in the list, so the opposite of a buff
// cannot be had simply by swapping prefix and suffix.
inline constexpr char buff_cridamage_up[] = "buff_cridamage_up";
inline constexpr char debuff_phydef_down[] = "debuff_phydef_down";
inline constexpr char debuff_stun[] = "debuff_stun";
/// Chains that hold a fighter in place.
inline constexpr char debuff_hold[] = "debuff_hold";
inline constexpr char debuff_atkspeed_down[] = "debuff_atkspeed_down";
inline constexpr char debuff_movespeed_down[] = "debuff_movespeed_down";
inline constexpr char buff_detect[] = "buff_detect";
inline constexpr char debuff_curse[] = "debuff_curse";
inline constexpr char buff_atkspeed_up[] = "buff_atkspeed_up";
inline constexpr char buff_movespeed_up[] = "buff_movespeed_up";
inline constexpr char buff_physhield[] = "buff_physhield";
inline constexpr char buff_phydef_up[] = "buff_phydef_up";
inline constexpr char buff_magshield[] = "buff_magshield";
inline constexpr char debuff_silence[] = "debuff_silence";
inline constexpr char debuff_shield_remove[] = "debuff_shield_remove";
inline constexpr char debuff_poison_dot[] = "debuff_poison_dot";
inline constexpr char debuff_magdef_down[] = "debuff_magdef_down";
inline constexpr char buff_skilltrigger_up[] = "buff_skilltrigger_up";
inline constexpr char debuff_atk_down[] = "debuff_atk_down";
inline constexpr char debuff_aggro[] = "debuff_aggro";
inline constexpr char buff_reflect[] = "buff_reflect";
inline constexpr char debuff_cripercent_down[] = "debuff_cripercent_down";
inline constexpr char debuff_evade_down[] = "debuff_evade_down";
inline constexpr char debuff_confusion[] = "debuff_confusion";
inline constexpr char buff_allImmunity[] = "buff_allImmunity";
inline constexpr char buff_magdef_up[] = "buff_magdef_up";
inline constexpr char buff_revive[] = "buff_revive";

// Spell effects, and the animations of hard_ef
inline constexpr char meteo_ef[] = "meteo_ef";
// Research on spells uses other words than the effects do: it has spell_freeze_enhance and
// spell_heal_enhance, while the names here are iceball_ef and healing_ef. Do not build one from
// the other.
inline constexpr char iceball_ef[] = "iceball_ef";
inline constexpr char hard_ef[] = "hard_ef";
inline constexpr char healing_ef[] = "healing_ef";
inline constexpr char fear_ef[] = "fear_ef";
inline constexpr char invincible_ef[] = "invincible_ef";
// From here on the names are animations to play on an effect, not effects to create.
inline constexpr char play_choco_L[] = "play_choco_L";
inline constexpr char play_melon_L[] = "play_melon_L";
inline constexpr char play_orange_L[] = "play_orange_L";
inline constexpr char play_soda_L[] = "play_soda_L";
inline constexpr char play_strawberry_L[] = "play_strawberry_L";

// Skill effects of single characters
inline constexpr char chaw_ef_skill[] = "chaw_ef_skill";
// The form with E_ has an effect of its own, so the prefix must not be dropped before the name is
// looked up.
inline constexpr char E_chaw_ef_skill[] = "E_chaw_ef_skill";
inline constexpr char leafmon_ef_skill[] = "leafmon_ef_skill";
inline constexpr char E_leafmon_ef_skill[] = "E_leafmon_ef_skill";
inline constexpr char watersoul_ef_skill[] = "watersoul_ef_skill";
inline constexpr char E_watersoul_ef_skill[] = "E_watersoul_ef_skill";
// Named like a status effect, but IsCharEfSkill counts it and buff_E_shotman as skill effects of a
// character. A test for the buff_ prefix alone would sort them wrongly.
inline constexpr char buff_shotman[] = "buff_shotman";
// Here E_ stands after buff_ and not at the front, so a test whether the name starts with E_
// misses it.
inline constexpr char buff_E_shotman[] = "buff_E_shotman";
// Not in the list of IsCharEfSkill, which answers false for it. Adding a constant to this group
// does not extend that list.
inline constexpr char healing_each_small_ef[] = "healing_each_small_ef";

// Characters that the battle treats specially
inline constexpr char eggfry[] = "eggfry";
// These are ids without Ev_. Comparing "Ev_skunk" with skunk fails, so an id that may be evolved
// goes through GetAnimCharId first when both forms should match.
inline constexpr char skunk[] = "skunk";
inline constexpr char fishman[] = "fishman";
// A separate id from fishman: treatment meant for both forms has to test for both.
inline constexpr char E_fishman[] = "E_fishman";
inline constexpr char widowspider[] = "widowspider";
inline constexpr char E_widowspider[] = "E_widowspider";
inline constexpr char nudechicken[] = "nudechicken";
inline constexpr char flowermon[] = "flowermon";
inline constexpr char schoolgrandma[] = "schoolgrandma";
inline constexpr char cheondung[] = "cheondung";
// From this group of ids, several such as this one appear with E_ only, so a rule tied to them
// does not reach the form without it.
inline constexpr char E_appletree[] = "E_appletree";
inline constexpr char E_cactus[] = "E_cactus";
inline constexpr char gongmiin[] = "gongmiin";
inline constexpr char babyfire[] = "babyfire";
inline constexpr char pandung[] = "pandung";
inline constexpr char venus[] = "venus";
inline constexpr char chaw[] = "chaw";
inline constexpr char bombie[] = "bombie";
inline constexpr char E_leafmon[] = "E_leafmon";
inline constexpr char E_bossgoblin[] = "E_bossgoblin";
inline constexpr char E_catboss[] = "E_catboss";
inline constexpr char E_deadtree[] = "E_deadtree";
inline constexpr char E_desertking[] = "E_desertking";
inline constexpr char E_maskgoblin[] = "E_maskgoblin";
inline constexpr char E_twins[] = "E_twins";
inline constexpr char E_dragonviolet[] = "E_dragonviolet";
inline constexpr char camp[] = "camp";
// Equal in text to camp, so the two can replace each other in a comparison but never tell two
// things apart.
inline constexpr char unit_camp[] = "camp";
// The text shares nothing with the identifier. In data and art this character is found as
// scarecrow.
inline constexpr char charDetailsDummyCharId[] = "scarecrow";

// Research
inline constexpr char puzzle_mp_up[] = "puzzle_mp_up";
// Not the same id as battle_puzzlemp_up below. The sp and mpsp entries also come in both
// spellings, so compare whole ids and not parts.
inline constexpr char puzzle_ap_up[] = "puzzle_ap_up";
inline constexpr char puzzle_sp_up[] = "puzzle_sp_up";
inline constexpr char puzzle_mpsp_up[] = "puzzle_mpsp_up";
inline constexpr char puzzle_dp_up[] = "puzzle_dp_up";
// The first of twelve ids: heaven, middle and devil, each with atk, phydef, magdef and hp. The
// middle word is in lower case, unlike the member name Devil in Tribe.
inline constexpr char battle_heaven_atk[] = "battle_heaven_atk";
inline constexpr char battle_middle_atk[] = "battle_middle_atk";
inline constexpr char battle_devil_atk[] = "battle_devil_atk";
inline constexpr char battle_heaven_phydef[] = "battle_heaven_phydef";
inline constexpr char battle_middle_phydef[] = "battle_middle_phydef";
inline constexpr char battle_devil_phydef[] = "battle_devil_phydef";
inline constexpr char battle_heaven_magdef[] = "battle_heaven_magdef";
inline constexpr char battle_middle_magdef[] = "battle_middle_magdef";
inline constexpr char battle_devil_magdef[] = "battle_devil_magdef";
inline constexpr char battle_heaven_hp[] = "battle_heaven_hp";
inline constexpr char battle_middle_hp[] = "battle_middle_hp";
inline constexpr char battle_devil_hp[] = "battle_devil_hp";
// From here to battle_heal the ids have no ending, whereas those that follow end in _up or
// _decrease. Code that splits off the last word must allow for both.
inline constexpr char battle_cripercent[] = "battle_cripercent";
inline constexpr char battle_cridamage[] = "battle_cridamage";
inline constexpr char battle_evade[] = "battle_evade";
inline constexpr char battle_movespeed[] = "battle_movespeed";
inline constexpr char battle_atkspeed[] = "battle_atkspeed";
inline constexpr char battle_heal[] = "battle_heal";
inline constexpr char battle_mp_decrease[] = "battle_mp_decrease";
inline constexpr char battle_mpmax_up[] = "battle_mpmax_up";
inline constexpr char battle_mpspeed_up[] = "battle_mpspeed_up";
inline constexpr char battle_population_up[] = "battle_population_up";
inline constexpr char battle_puzzlemp_up[] = "battle_puzzlemp_up";
inline constexpr char battle_puzzlesp_up[] = "battle_puzzlesp_up";
inline constexpr char battle_puzzledamage_up[] = "battle_puzzledamage_up";
inline constexpr char battle_puzzleatk_up[] = "battle_puzzleatk_up";
inline constexpr char battle_puzzlempsp_up[] = "battle_puzzlempsp_up";
// Five spells have an _enhance id and, further down, a _decrease id each, in the same order. A new
// spell needs one in both runs.
inline constexpr char spell_meteo_enhance[] = "spell_meteo_enhance";
inline constexpr char spell_freeze_enhance[] = "spell_freeze_enhance";
inline constexpr char spell_invincible_enhance[] = "spell_invincible_enhance";
inline constexpr char spell_heal_enhance[] = "spell_heal_enhance";
inline constexpr char spell_fear_enhance[] = "spell_fear_enhance";
inline constexpr char spell_meteo_decrease[] = "spell_meteo_decrease";
inline constexpr char spell_freeze_decrease[] = "spell_freeze_decrease";
inline constexpr char spell_invincible_decrease[] = "spell_invincible_decrease";
inline constexpr char spell_heal_decrease[] = "spell_heal_decrease";
inline constexpr char spell_fear_decrease[] = "spell_fear_decrease";
// The part after legend_ is a character id: without its first seven letters, legend_gongmiin is
// gongmiin.
inline constexpr char legend_gongmiin[] = "legend_gongmiin";
inline constexpr char legend_bluelion[] = "legend_bluelion";
inline constexpr char legend_cheondung[] = "legend_cheondung";
inline constexpr char legend_phoenix[] = "legend_phoenix";
inline constexpr char legend_eggfry[] = "legend_eggfry";
inline constexpr char legend_teddybear[] = "legend_teddybear";
inline constexpr char legend_poko[] = "legend_poko";
inline constexpr char legend_chaw[] = "legend_chaw";
inline constexpr char legend_nudechicken[] = "legend_nudechicken";
inline constexpr char legend_pandung[] = "legend_pandung";
inline constexpr char legend_flowermon[] = "legend_flowermon";
inline constexpr char legend_straweye[] = "legend_straweye";
inline constexpr char legend_skelspearman[] = "legend_skelspearman";
inline constexpr char legend_widowspider[] = "legend_widowspider";
// The E_ belongs to the character id and follows legend_, so cutting off legend_ leaves
// E_appletree, which equals the constant above.
inline constexpr char legend_E_appletree[] = "legend_E_appletree";
// These ids begin with the text of the character id camp, so a test for that start alone matches
// both kinds. Include the underscore.
inline constexpr char camp_atk[] = "camp_atk";
inline constexpr char camp_hp[] = "camp_hp";
inline constexpr char camp_cooltime[] = "camp_cooltime";
inline constexpr char camp_damagerange[] = "camp_damagerange";
inline constexpr char camp_goldget[] = "camp_goldget";

// Markers and prefixes
inline constexpr char None[] = "None";
// A word to compare with, not an empty string, so a check for empty() does not find it.
inline constexpr char Blank[] = "Blank";
inline constexpr char Free[] = "Free";
// Does not clash with E_: "Ev_skunk" has a v in second place, so a test for a leading E_ is false
// for it, and the two prefixes can be tested in either order.
inline constexpr char Ev_[] = "Ev_";
inline constexpr char E_[] = "E_";
// The skins are digits held as text. Compare them as strings, or convert them before doing
// arithmetic.
inline constexpr char skin_normal[] = "1";
inline constexpr char skin_evolve[] = "2";
inline constexpr char SpawnStage[] = "SpawnStage";
inline constexpr char AllyBuff_StageEnemyUserId[] = "StageEnemy";
// The spelling is the same in the identifier and the text. Whatever is stored or sent under this
// text is found again only if it stays as it is.
inline constexpr char AppUniquId[] = "AppUniquId";
inline constexpr char AuthType_GooglePlay[] = "GooglePlay";
inline constexpr char AuthType_GameCenter[] = "GameCenter";
inline constexpr char AuthType_Facebook[] = "Facebook";
inline constexpr char AuthType_Twitter[] = "Twitter";
inline constexpr char AuthType_Guest[] = "Guest";
// Equal in text to None, so it also matches where a general None is expected.
inline constexpr char AuthType_None[] = "None";
// The channels are listed from bronze to challenge, but their texts do not sort that way: as
// strings, "Challenge" comes before "Gold" and "Silver" last. Comparing texts gives no rank.
inline constexpr char pvp_channel_bronze[] = "Bronze";
inline constexpr char pvp_channel_silver[] = "Silver";
inline constexpr char pvp_channel_gold[] = "Gold";
inline constexpr char pvp_channel_platinum[] = "Platinum";
inline constexpr char pvp_channel_master[] = "Master";
inline constexpr char pvp_channel_challenge[] = "Challenge";
// Goes in front of a member's name to form a key, such as LBL_ and Sunday to LBL_Sunday. The
// trailing underscore is in the text, so add none.
inline constexpr char LBL_[] = "LBL_";
// The text ends in an underscore that the identifier lacks. Keys made with it also start with
// LBL_, so that prefix does not single out plain labels.
inline constexpr char LBL_DESC[] = "LBL_DESC_";
// A prefix like LBL_, completed with the name of a GetFrom member.
inline constexpr char PU_PB_LBL_[] = "PU_PB_LBL_";
inline constexpr char PU_SORT_LBL_[] = "PU_SORT_LBL_";
// The three message box titles are whole keys and take no ending, unlike the prefixes above.
inline constexpr char PU_MSGBOX_TITLE_Notice[] = "PU_MSGBOX_TITLE_Notice";
inline constexpr char PU_MSGBOX_TITLE_Alert[] = "PU_MSGBOX_TITLE_Alert";
inline constexpr char PU_MSGBOX_TITLE_Error[] = "PU_MSGBOX_TITLE_Error";

// Text fragments
inline constexpr char bbc_color_55585fff_d[] = "[55585FFF]";
// An opening tag that bbc_color_close ends: this tag, then 12, then the close give
// [7D8DA0FF]12[-].
inline constexpr char bbc_color_7D8DA0FF[] = "[7D8DA0FF]";
// The identifier has lower-case digits where the text has capitals, so a search that heeds case
// finds just one of them.
inline constexpr char bbc_color_70a4bcFF[] = "[70A4BCFF]";
inline constexpr char bbc_color_FFFFFFFF[] = "[FFFFFFFF]";
inline constexpr char bbc_color_54BB84FF[] = "[54BB84FF]";
inline constexpr char bbc_color_ED934AFF[] = "[ED934AFF]";
inline constexpr char bbc_color_close[] = "[-]";
inline constexpr char Plus[] = "+";
inline constexpr char Minus[] = "";
inline constexpr char NewLine[] = "\n";
// One character on screen but three bytes in UTF-8, so a length counted in bytes is greater than
// the number of characters shown.
inline constexpr char DescBullet[] = "◎";
inline constexpr char MatCount_1[] = "(1)";
// Text for display and not a number; it is a non-null pointer when used as a condition, so it
// counts as true.
inline constexpr char Zero[] = "0";
inline constexpr char ZeroPercent[] = "0%";
inline constexpr char TimeQuestZero[] = "00:00";
// Equal to TimeQuestZero, with two fields. defaultZeroDate has three, so they do not fit the same
// layout.
inline constexpr char defaultZeroDateMinSec[] = "00:00";
inline constexpr char defaultZeroDate[] = "00:00:00";
// Takes two numbers and pads each to two digits: 3 and 7 give 03:07, and two zeros give the same
// text as TimeQuestZero.
inline constexpr char DurationTimeFormat[] = "{0:00}:{1:00}";
// The placeholder takes a character id: chaw gives chaw_bullet.
inline constexpr char BulletNameFormat[] = "{0}_bullet";
// The ending comes after _bullet, so chaw gives chaw_bullet_skill. Searching a name for _bullet
// matches both kinds; only the end of the name tells them apart.
inline constexpr char SkillBulletNameFormat[] = "{0}_bullet_skill";

}  // namespace velmora::MyStrings
