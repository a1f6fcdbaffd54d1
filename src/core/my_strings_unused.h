// The names and text look-ups of MyStrings that nothing in the game refers to, most of them for screens it lacks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/reflect.h"

namespace velmora {

// Opaque declarations with a fixed underlying type are enough to pass these enums by value, so the
// header needs none of the headers that list their members. The `: int` has to agree with each
// full definition, or a file that sees both does not compile.
enum class BulletRangeType : int;
enum class CharAttribute : int;
enum class CharShieldType : int;
enum class CharType : int;
enum class GetFrom : int;
enum class PvPGroup : int;
enum class RewardType : int;
enum class SpecialSkillType : int;
enum class Tribe : int;

// These three are defined here with their members, so code that includes this header can name
// their values directly, which the enums above do not allow until their own definitions are
// included.
VELMORA_ENUM(MissionConditionType, None, ClearTime, CharSurviveCount, CampHp, CharTeamCount, UserSkillCount);
VELMORA_ENUM(BattleResultType, None, Win, Lose);
VELMORA_ENUM(PvPBattleType, None, Offense, Defense, OffenseRevenge, DefenseRevenge);

}  // namespace velmora

namespace velmora::MyStrings {

std::string GetPieceCharId(std::string_view charId);
std::string GetProfileCharId(std::string_view charId);
bool IsCharEfSkill(std::string_view effName);

// These enums are scoped, so a number read from data needs a static_cast before it can be passed;
// GetDayOfWeekStr, by contrast, takes a plain int.
std::string GetTribeString(Tribe tribe);
std::string GetAttributeString(CharAttribute attribute);
/// A clear time is given in seconds and shown in whole minutes.
std::string GetMissionConditionString(MissionConditionType type, int value);
std::string GetPostboxGetFromStr(GetFrom getFrom);
std::string GetRewardTypeStr(RewardType type);
/// As GetRewardTypeStr, but a reward whose value is an id goes by that thing's own name.
std::string GetRewardValueStr(RewardType type, std::string_view value);
std::string GetBattleResultTypeStr(BattleResultType type);
std::string GetPvPBattleTypeStr(PvPBattleType type);
std::string GetPvPGroupNameStr(PvPGroup group);
std::string GetBulletRangeTypeStr(BulletRangeType type);
std::string GetCharTypeStr(CharType type);
std::string GetCharImmunityStr(CharShieldType type);
std::string GetSpecialSkillTypeStr(SpecialSkillType type);
std::string GetSpecialSkillTypeDescStr(SpecialSkillType type);
/// Sunday is day 0.
std::string GetDayOfWeekStr(int day);

// The literals decay to pointers, so this is a std::array of six `const char*`, and `==` on two
// entries compares addresses, not text. Places count from 0, while the grades in
// my_sprites_unused.cpp count from 1: grade 4 is GradeString[3], "R+". The sprite names there
// spell the sign out, as in "Rplus", so these words cannot be put into them.
inline constexpr std::array GradeString{"N", "N+", "R", "R+", "SR", "SR+"};

// Table files
inline constexpr char BattleSkillTableFileName[] = "res_data_0022.txt";
inline constexpr char GeneralAtkTableFileName[] = "res_data_0030.txt";
inline constexpr char DailyMissionTableFileName[] = "res_data_0050.txt";
// Has no extension, unlike the table names above, so code that treats the four alike has to allow
// for that.
inline constexpr char TypeDefinesFileName[] = "TypeDefines";

// Pools, layers, routine tags and ids
inline constexpr char Pool_Audio[] = "Audio";
// These are arrays, not pointers: sizeof counts the closing null, so sizeof(Layer_Hide) is 5 for
// four letters. Being inline, each is a single object shared by the files that include the header.
inline constexpr char Layer_Hide[] = "Hide";
inline constexpr char Layer_Idle[] = "Idle";
inline constexpr char Layer_UILandscape[] = "UILandscape";
// In these three the value is not the constant's name: this one holds "EliteEnemyTeam", with
// neither the prefix nor "UserId". A search for the text has to use the value.
inline constexpr char AllyBuff_EliteEnemyUserId[] = "EliteEnemyTeam";
inline constexpr char AllyBuff_RaidUnitTeamUserId[] = "RaidUnitTeam";
inline constexpr char AllyBuff_RaidEnemyTeamUserId[] = "RaidEnemyTeam";
inline constexpr char onsStorePID[] = "0000000000";
inline constexpr char leaderboard_highest_wave_ranking[] = "";
inline constexpr char SpawnPvP[] = "SpawnPvP";
inline constexpr char SpawnElite[] = "SpawnElite";
// Begins with the whole text of SpawnElite, so a prefix test for that tag also matches this one;
// telling them apart takes a comparison of the full text.
inline constexpr char SpawnEliteEnemyTeam[] = "SpawnEliteEnemyTeam";
inline constexpr char GameSpeed_20_0_3[] = "GameSpeed_20_0_3";
inline constexpr char GameSpeed_Ad[] = "GameSpeed_Ad";
inline constexpr char GameSpeed_10080_0_2[] = "GameSpeed_10080_0_2";
inline constexpr char GameSpeed_43200_0_2[] = "GameSpeed_43200_0_2";
inline constexpr char GameSpeed_Sample[] = "GameSpeed_Sample";

// Words, characters and effects
inline constexpr char Off[] = "Off";
inline constexpr char User[] = "User";
inline constexpr char Like[] = "Like";
inline constexpr char createdAt[] = "createdAt";
inline constexpr char GD_Char[] = "GD_Char";
inline constexpr char emblem_default[] = "emblem_default";
inline constexpr char bi_ko[] = "bi_ko";
inline constexpr char BI[] = "BI";
inline constexpr char unicorn[] = "unicorn";
inline constexpr char unicorn_horn[] = "unicorn_horn";
inline constexpr char stagecamp[] = "stagecamp";
inline constexpr char E_cm_stagecamp[] = "E_cm_stagecamp";
// Differs from the constant above only in the case of its first letter. The two are different keys
// wherever text is compared exactly, so neither can stand in for the other.
inline constexpr char e_cm_stagecamp[] = "e_cm_stagecamp";
inline constexpr char E_skunk[] = "E_skunk";
inline constexpr char camp_bullet[] = "camp_bullet";
inline constexpr char camp_bullet_boom_ef[] = "camp_bullet_boom_ef";
inline constexpr char E_chaw[] = "E_chaw";
inline constexpr char leafmon[] = "leafmon";
inline constexpr char watersoul[] = "watersoul";
inline constexpr char E_watersoul[] = "E_watersoul";
inline constexpr char sonogong[] = "sonogong";
inline constexpr char sonogong_ef_skill[] = "sonogong_ef_skill";
inline constexpr char buff_skelminer[] = "buff_skelminer";
inline constexpr char buff_E_skelminer[] = "buff_E_skelminer";
inline constexpr char buff_puzzle_mana[] = "buff_puzzle_mana";
inline constexpr char buff_battle_atk[] = "buff_battle_atk";

// Layouts
inline constexpr char xsmall_size[] = "xsmall_size";
inline constexpr char small_size[] = "small_size";
inline constexpr char normal_size[] = "normal_size";
inline constexpr char large_size[] = "large_size";
// Sizes come in four steps and spacings in the same four, one per axis, so a step is spelled out
// in three constants: xsmall_size, xsmall_space_x and xsmall_space_y. Renaming a step means
// touching all three.
inline constexpr char xsmall_space_x[] = "xsmall_space_x";
inline constexpr char xsmall_space_y[] = "xsmall_space_y";
inline constexpr char small_space_x[] = "small_space_x";
inline constexpr char small_space_y[] = "small_space_y";
inline constexpr char normal_space_x[] = "normal_space_x";
inline constexpr char normal_space_y[] = "normal_space_y";
inline constexpr char large_space_x[] = "large_space_x";
inline constexpr char large_space_y[] = "large_space_y";

// Templates
inline constexpr char PointGetEff[] = "PointGetEff";
inline constexpr char GoldGetEff[] = "GoldGetEff";
inline constexpr char QuestLvUpEff[] = "QuestLvUpEff";
inline constexpr char UnitLvUpEff[] = "UnitLvUpEff";
inline constexpr char EquipLvUpEff[] = "EquipLvUpEff";
inline constexpr char CharMiniView[] = "CharMiniView";
inline constexpr char CharFullView[] = "CharFullView";
inline constexpr char CharMicroView[] = "CharMicroView";
inline constexpr char TreasureMiniView[] = "TreasureMiniView";
inline constexpr char SellUnitItem[] = "SellUnitItem";
inline constexpr char QuestItem[] = "QuestItem";
inline constexpr char UnitItem[] = "UnitItem";
inline constexpr char UnitListItem[] = "UnitListItem";
inline constexpr char DungeonItem[] = "DungeonItem";
inline constexpr char CharLvSkillItem[] = "CharLvSkillItem";
inline constexpr char CharAbilityItem[] = "CharAbilityItem";
inline constexpr char TranscendMatItem[] = "TranscendMatItem";
inline constexpr char CharPieceAbilityItem[] = "CharPieceAbilityItem";
inline constexpr char EquipMiniView[] = "EquipMiniView";
inline constexpr char EquipFullView[] = "EquipFullView";
inline constexpr char EquipMicroView[] = "EquipMicroView";
inline constexpr char EquipListItem[] = "EquipListItem";
inline constexpr char EquipAlbumView[] = "EquipAlbumView";
inline constexpr char EachEquipItem[] = "EachEquipItem";
inline constexpr char CharForumItem[] = "CharForumItem";
inline constexpr char FilterSortItem[] = "FilterSortItem";
inline constexpr char RankUserInfo[] = "RankUserInfo";
inline constexpr char RewardItem[] = "RewardItem";
inline constexpr char CapsuleListItem[] = "CapsuleListItem";
inline constexpr char OtherTeamUnitItem[] = "OtherTeamUnitItem";
inline constexpr char RecentPvPItem[] = "RecentPvPItem";
inline constexpr char PvPHistoryItem[] = "PvPHistoryItem";
// Ends in "_EF", unlike the "Eff" of the effect templates above, so a match on that ending misses
// it.
inline constexpr char Attend_EF[] = "Attend_EF";
inline constexpr char MissionListItem[] = "MissionListItem";
inline constexpr char ShopMiniViewItem[] = "ShopMiniViewItem";

}  // namespace velmora::MyStrings
