// The names and name builders of MySprites that nothing in the game calls; most have no art. An input that has no
// sprite gives the empty text, or "None" where that is what stored data would hold.
#pragma once

#include "core/names/my_sprites.h"
#include "engine/base/reflect.h"

namespace velmora {

// A forward declaration is enough, because the one function that takes a `SpriteFrame` takes it by
// reference.
struct SpriteFrame;
// Each of these enums is declared with its underlying type, which makes it complete enough to pass
// by value below. The full definitions must keep `int`, or the two declarations conflict.
enum class AtkType : int;
enum class BuffType : int;
enum class CharAttribute : int;
enum class CharShieldType : int;
enum class CharStatType : int;
enum class CharType : int;
enum class ItemType : int;
enum class OpenType : int;
enum class PieceType : int;
enum class PvPGroup : int;
enum class RewardType : int;
enum class SpecialSkillType : int;
enum class Tribe : int;

// Declared outside `MySprites`, so callers write `TalkColorType` without that prefix.
// `GetTalkColor` takes it.
VELMORA_ENUM(TalkColorType, Normal, Emphasis, GameCode, GameTip, Meme, Special);

namespace MySprites {

// Each entry of the list becomes a constant whose text is its own identifier, so N(abc) gives
// `abc` the text "abc". Renaming an entry therefore changes the text as well. A name listed twice
// does not compile, and `inline` lets every source file that includes this share one array.
#define N(name) inline constexpr char name[] = #name;
#include "core/names/sprite_names.inc"
#undef N
// Written by hand because the text differs from the identifier, which N cannot express:
// `ico_quick_dungeon` holds "ico_quick_vip".
inline constexpr char ico_quick_dungeon[] = "ico_quick_vip", ico_quick_pvp[] = "ico_quick_achieve";

using Name = std::string;

/// The banners of the weekdays, Sunday first. `kind` is "unit" or a language, `language` one of KO, EN, JP and TW.
Name DailyGachaImageName(int day, std::string_view kind), DayNameImageName(int day, std::string_view language);

Name GetQuestNormalImageName(int quest), GetQuestDisableImageName(int quest);
// `Name` is only an alias of std::string, so the compiler does not tell a sprite name from other
// text.
Name GetCharAtkTypeImageName(AtkType atk);
Name GetCharTypeMiniImageName(AtkType atk, CharType type), GetCharTypeFullImageName(AtkType atk, CharType type);
Name GetCharTypeBgMiniImageName(CharType type), GetCharTypeBgFullImageName(CharType type);
Name GetCharTypeBuffImageName(CharType type);
Name GetCharSpecialSkillImageName(SpecialSkillType type), GetAttributeImageName(CharAttribute attribute);
Name GetCharImmunityImageName(CharShieldType type);

Name GetCharFrameMiniImageName(Tribe), GetCharFrameFullImageName(Tribe), GetCharFrameBgMiniImageName(Tribe);
Name GetCharEquipBgImageName(Tribe), GetCharEquipEmptyBgMiniImageName(Tribe), GetCharTribeImageName(Tribe);
Name GetCharEvolveFrameMiniImageName(Tribe), GetCharEvolveFrameFullImageName(Tribe);
Name GetPieceMidBgImageName(Tribe), GetPieceLargeBgImageName(Tribe), GetPieceBgFullImageName(Tribe);

// By grade.
Name GetPieceIconImage(int), GetPieceIconLargeImage(int), GetPieceGradeImageName(int), GetPieceFrameBgImageName(int);
Name GetCharGradeFontMiniImageName(int), GetCharGradeFontFullImageName(int);
Name GetEquipGradeFontMiniImageName(int), GetEquipGradeFontFullImageName(int);
Name GetCharFullViewStarImageName(int), GetEquipFullViewStarImageName(int), GetCharEquipBgMiniImageName(int);
Name GetEquipFrameClassMiniImageName(int), GetEquipFrameClassImageName(int), GetEquipFrameClassFullImageName(int);
Name GetEquipBgClassImageName(int), GetEquipBgClassMiniImageName(int), GetEquipFrameClassBgFullImageName(int);
Name GetCharIconImage(int), GetStarSetImageName(int), GetEquipSellGetPowderImageName(int), GetEquipLinkImageName(int);
Color GetEquipCharFrameColor(int), GetEquipCharBgColor(int);
// These return the colour as text, while the two functions above return a `Color`.
std::string GetImgBoxGlowColor(int grade, bool isStart), GetEfResultImageColor(int grade);
// Chosen by `transcend`, not by grade like the functions above. Both are plain ints, so a mix-up
// compiles.
Name GetCharMiniMedalImageName(int transcend), GetCharMedalFullImageName(int transcend);

Name GetCharLvSkillImageName(BuffType type, bool isEnable), GetPieceBuffImageName(BuffType type, bool isEnable);
Name GetBuffTypeImageName(BuffType type, bool isEnable);
// Three flags in a row: the order is magic, full, large, and swapped arguments still compile.
Name GetPieceTypeImageName(PieceType type, bool isMagic, bool isFull, bool isLarge);
// The enum type of the first argument picks the overload. Scoped enums do not convert from int, so
// a bare number matches neither.
Name GetStatIconImageName(CharStatType type, bool isMagic), GetStatIconImageName(PieceType type, bool isMagic);

Name GetPowderFrameClassImageName(RewardType type), GetPowderBgClassImageName(RewardType type);
Name GetMissionRewardTypeImageName(RewardType type, bool isEnable),
    GetRewardTypeImageName(RewardType type, bool isEnable);
Color GetRewardValueColor(RewardType type, bool isEnable);
Name GetMaterialTypeImageName(int material), GetMaterialTypeDiableImageName(int material);
Name GetEquipMakeIconImageName(ItemType type, bool isEnable);
// `premiumItem` is a view, so its characters must live until the call returns; the result is a
// string of its own.
Name GetShopItemCashTypeImage(int index), GetPremiumShopBuffIcon(std::string_view premiumItem, bool isEnable);
Name GetDungeonBgImageName(int index), GetDungeonImageName(int index, bool isEnable);
Name GetTreasureIconImageName(std::string_view treasureId, bool isEnable), GetTreasureTypeImageName(OpenType type);
Name GetAchieveIconImageName(int icon), GetPvPGroupIcon(PvPGroup group);
// Both arguments are ints, the story first and the index second, and the compiler accepts them
// swapped.
Name GetCuttoonImageName(int storyId, int index), GetIllustImageName(int storyId);
Name GetScenarioDeveloperImageName(int storyId), GetScenarioImageName(int storyId);
Name GetMasterySkillIconImageName(int group, bool isEnable), GetMasterySkillFrameImageName(int point);
Name GetCapsuleImageName(int capsuleType), GetRebirthStoneImageName(int stone);
Color GetTalkColor(TalkColorType type), GetCampMysteryBgBarColor(bool isEnable);
// Gives a number, not a name, unlike its neighbours.
int GetEquipIdInAtlas(int equipId);
/// The sprite's own RGBA bytes, top row first.
std::string GetTextureFromAtlasSprite(const SpriteFrame& sprite);

}  // namespace MySprites
}  // namespace velmora
