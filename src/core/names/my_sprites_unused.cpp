/*
 * Turns game values such as a grade, a type or an enabled state into sprite names and colours. The
 * helpers in the unnamed namespace choose by a checked number, by a word list counted from 1 or by
 * a map, and the public functions are mostly a single call to one of them with their own pattern.
 * Those helpers answer a value outside their list with a fallback, while names made by plain
 * joining or Format take whatever number they are given. Colours are kept as hex text and go
 * through HexToColor where a Color is returned. The last function stands apart and copies a
 * sprite's pixels out of its atlas page.
 */
#include "core/names/my_sprites_unused.h"

#include <map>

#include "core/my_debug.h"
#include "engine/assets/atlas.h"
#include "engine/text/format.h"
#include "shop/spend_types.h"
#include "tables/rows/buff_info.h"
#include "tables/rows/char_enums.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/daily_info.h"
#include "tables/rows/reward.h"

namespace velmora::MySprites {
namespace {

// The ending for an enabled or disabled sprite. Sprites with another pair of endings, such as "_a"
// and "_d" in GetDungeonImageName, spell them out where they are used.
const char* State(bool isEnable) {
    return isEnable ? "_n" : "_d";
}

/// The pattern filled with a number between 1 and `last`.
Name Numbered(std::string_view pattern, int number, int last, const char* otherwise = "") {
    // Both ends are included: with `last` 2, "img_damage_immunity_0{0}" gives a name for 1 and 2,
    // and `otherwise` for 0 and 3.
    return number >= 1 && number <= last ? Format(pattern, number) : otherwise;
}

/// The pattern filled with the word at a place counted from 1.
template <class Place>
Name Worded(std::string_view pattern, Place place, std::initializer_list<const char*> words,
            const char* otherwise = "") {
    // The subtraction is unsigned, so place 0 wraps to the largest size_t and negative places also
    // become huge. The single comparison below therefore turns away values on both sides of the
    // list.
    const size_t index = static_cast<size_t>(place) - 1;
    return index < words.size() ? Format(pattern, words.begin()[index]) : otherwise;
}

// Relies on the numbers of Tribe: 1 is blue, 2 green, 3 red. GetCharTribeImageName lists its words
// in the same order, so a change to the enum's order has to reach both.
Name ByTribe(std::string_view pattern, Tribe tribe) {
    return Worded(pattern, tribe, {"blue", "green", "red"});
}

// Two neighbouring grades share a metal: 1 and 2 are copper, 3 and 4 silver, 5 and 6 gold.
Name ByMetal(std::string_view pattern, int grade) {
    return Worded(pattern, grade, {"copper", "copper", "silver", "silver", "gold", "gold"});
}

Name ByRarity(std::string_view pattern, int grade) {
    return Worded(pattern, grade, {"N", "Nplus", "R", "Rplus", "SR", "SRplus"});
}

// `atk` matters only for the first class; the other three get the same word whatever it is.
Name ByClass(std::string_view pattern, AtkType atk, CharType type, const char* otherwise = "") {
    return Worded(pattern, type, {atk == AtkType::Physical ? "atk" : "magic_atk", "defense", "healing", "support"},
                  otherwise);
}

Name ByClassColor(std::string_view pattern, CharType type) {
    return Worded(pattern, type, {"orange", "blue", "green", "violet"});
}

// Moves NormalPowder to place 1. The value two after it takes "06", not "03", so it borrows the
// frame and background of grade 6.
Name ByPowder(std::string_view pattern, RewardType type) {
    return Worded(pattern, static_cast<int>(type) - static_cast<int>(RewardType::NormalPowder) + 1, {"01", "02", "06"});
}

/// Grades outside 1 to 6 count as the first.
Name GradeColor(int grade, std::initializer_list<const char*> colors) {
    // The pattern "{0}" passes the chosen colour through unchanged. The fallback dereferences the
    // list's first entry, so `colors` must not be empty.
    return Worded("{0}", grade, colors, *colors.begin());
}

/// The entry's pattern, filled with the state's ending as {0} and with `size` as {1}.
template <class Key>
Name Listed(const std::map<Key, std::string_view>& patterns, Key key, bool isEnable, std::string_view size = {}) {
    // A key that is not in the map gives the constant None, where Numbered and Worded default to
    // an empty name. A pattern without {0} shows the same sprite in both states.
    const auto found = patterns.find(key);
    return found == patterns.end() ? None : Format(found->second, State(isEnable), size);
}

int MaterialNumber(RewardType type) {
    return static_cast<int>(type) - static_cast<int>(RewardType::Material1) + 1;
}
// Tests a range of enum values, and MaterialNumber counts from its start, so the six materials
// have to stay consecutive and in order in RewardType.
bool IsMaterial(RewardType type) {
    return type >= RewardType::Material1 && type <= RewardType::Material6;
}

// Finds the icon in up to two steps: large icons with a pattern of their own go into the map
// first, then the patterns common to both sizes fill the gaps. PvPTicket and DungeonBossTicket
// stand only in the large list, so their small icon is None.
Name RewardIcon(RewardType type, bool isEnable, bool isLarge) {
    using enum RewardType;
    // Materials are named by number and need no map: Material3 gives "ico_material2_03_n" when
    // large and enabled, and "ico_material_03_d" when small and disabled.
    if (IsMaterial(type))
        return Format("ico_material{0}_0{1}{2}", isLarge ? "2" : "", MaterialNumber(type), State(isEnable));
    std::map<RewardType, std::string_view> patterns;
    if (isLarge) {
        // Where the two states do not differ by "_n" and "_d" alone, the state is settled here and
        // the pattern has no {0}. VIPPoint, for one, also changes its number from 02 to 01.
        patterns = {{PvPTicket, isEnable ? "ico_coin_pvp_n" : "ico_coin_pvp_a"},
                    {DungeonAutoTicket, isEnable ? "img_autoticket" : "img_autoticket_d"},
                    {VIPPoint, isEnable ? "ico_abilitypoint_02_n" : "ico_abilitypoint_01_d"},
                    {CharTranscendStone, "ico_coin_transcend_02_n"},
                    {NormalPowder, "ico_equipdust2_01"},
                    {SpecialPowder, "ico_equipdust2_02"},
                    {LegendPowder, "ico_equipdust2_03"},
                    {BossToken, "ico_elite_01{0}"},
                    {DungeonBossTicket, "ico_coin_dungeon_01{0}"},
                    {Buff, "None"}};
    }
    // insert leaves keys that are already present alone, and the large patterns depend on it: a
    // large BossToken stays "ico_elite_01{0}", a small one gets "ico_coin_dungeon_01{0}".
    // Assigning the entries instead would overwrite the large ones.
    patterns.insert({{Gold, "ico_gold_{1}{0}"},
                     {Cash, "ico_cash_{1}{0}"},
                     {Soul, "ico_soul_{1}{0}"},
                     {Honor, "ico_honor_{1}{0}"},
                     {CharGachaTicket, "ico_coin_unit_{1}{0}"},
                     {EquipGachaTicket, "ico_coin_equip_{1}{0}"},
                     {CharGradeFixTicket5, "ico_coin_unit5_{1}{0}"},
                     {CharGradeFixTicket6, "ico_coin_unit6_{1}{0}"},
                     {EquipGradeFixTicket5, "ico_coin_equip5_{1}{0}"},
                     {EquipGradeFixTicket6, "ico_coin_equip6_{1}{0}"},
                     {Buff, "ico_coin_equip6_01{0}"},
                     {VIPPoint, "ico_abilitypoint_01{0}"},
                     {CharTranscendStone, "ico_coin_transcend_01{0}"},
                     {NormalPowder, "ico_equipdust1_01{0}"},
                     {SpecialPowder, "ico_equipdust1_02{0}"},
                     {LegendPowder, "ico_equipdust1_03{0}"},
                     {BossToken, "ico_coin_dungeon_01{0}"},
                     {Orb, "ico_orb_{1}{0}"},
                     {ArcheologyExp, "ico_ArcheologyExp_{1}{0}"},
                     {DungeonAutoTicket, "img_autoticket"}});
    // The size reaches only the patterns that hold {1}: a large, enabled Gold becomes
    // "ico_gold_02_n".
    return Listed(patterns, type, isEnable, isLarge ? "02" : "01");
}

}  // namespace

// A table of one-liners reads best unwrapped.
// clang-format off
Name GetQuestNormalImageName(int quest) { return Numbered("img_quest_{0:00}_n", quest, 26); }
Name GetQuestDisableImageName(int quest) { return Numbered("img_quest_{0:00}_d", quest, 26); }
Name GetCharAtkTypeImageName(AtkType atk) { return atk == AtkType::Physical ? ico_stat_atk : ico_stat_magic_atk; }
Name GetCharTypeMiniImageName(AtkType atk, CharType type) { return ByClass("img_class_{0}_01", atk, type); }
Name GetCharTypeFullImageName(AtkType atk, CharType type) { return ByClass("img_class_{0}_02", atk, type); }
// There is no attack type to go by here, so the first class always shows the physical sprite. An
// unlisted class gives None, where the two functions above give an empty name.
Name GetCharTypeBuffImageName(CharType type) { return ByClass("img_class_{0}_01", AtkType::Physical, type, None); }
Name GetCharTypeBgMiniImageName(CharType type) { return ByClassColor("img_class_{0}_01", type); }
Name GetCharTypeBgFullImageName(CharType type) { return ByClassColor("img_class_{0}_02", type); }
// The enumerator's spelling is part of the sprite name, so renaming a SpecialSkillType changes
// which sprite is asked for.
Name GetCharSpecialSkillImageName(SpecialSkillType type) { return type == SpecialSkillType::None ? ico_blank : "ico_" + EnumName(type); }
Name GetAttributeImageName(CharAttribute attribute) { return Worded("ico_{0}", attribute, {"light", "dark"}, None); }
Name GetCharImmunityImageName(CharShieldType type) { return Numbered("img_damage_immunity_0{0}", static_cast<int>(type), 2); }

Name GetCharFrameMiniImageName(Tribe tribe) { return ByTribe("img_frame_{0}_01", tribe); }
Name GetCharFrameFullImageName(Tribe tribe) { return ByTribe("img_frame_{0}_02", tribe); }
Name GetCharFrameBgMiniImageName(Tribe tribe) { return ByTribe("img_frame_{0}_bg", tribe); }
Name GetCharEquipBgImageName(Tribe tribe) { return ByTribe("img_frame_{0}_box", tribe); }
Name GetCharEquipEmptyBgMiniImageName(Tribe tribe) { return GetCharEquipBgImageName(tribe); }
Name GetCharEvolveFrameMiniImageName(Tribe tribe) { return ByTribe("img_framedeck_{0}_01", tribe); }
Name GetCharEvolveFrameFullImageName(Tribe tribe) { return ByTribe("img_framedeck_{0}_02", tribe); }
Name GetPieceMidBgImageName(Tribe tribe) { return ByTribe("img_piece_bg_{0}_01", tribe); }
Name GetPieceLargeBgImageName(Tribe tribe) { return ByTribe("img_piece_bg_{0}_02", tribe); }
Name GetPieceBgFullImageName(Tribe tribe) { return GetPieceLargeBgImageName(tribe); }
Name GetCharTribeImageName(Tribe tribe) { return Worded("ico_{0}", tribe, {"heaven", "middle", "devil"}, None); }

// Grade 6 is reached through the fallback, not the pattern, so 0 and 7 show its icon as well.
Name GetPieceIconImage(int grade) { return Numbered("ico_piece0{0}_1", grade, 5, ico_piece06_1); }
Name GetPieceIconLargeImage(int grade) { return Numbered("ico_piece0{0}_2", grade, 5, ico_piece06_2); }
// The grade is appended without a range check, so a grade that has no sprite still yields a name.
Name GetPieceGradeImageName(int grade) { return img_piece_grade_0 + ToText(grade); }
Name GetPieceFrameBgImageName(int grade) { return img_piece_grade_bg_0 + ToText(grade); }
Name GetCharGradeFontMiniImageName(int grade) { return ByRarity("img_font_{0}_01", grade); }
Name GetCharGradeFontFullImageName(int grade) { return ByRarity("img_font_{0}_02", grade); }
Name GetEquipGradeFontMiniImageName(int grade) { return GetCharGradeFontMiniImageName(grade); }
Name GetEquipGradeFontFullImageName(int grade) { return GetCharGradeFontFullImageName(grade); }
Name GetCharFullViewStarImageName(int grade) { return ByMetal("img_star_{0}", grade); }
Name GetEquipFullViewStarImageName(int grade) { return GetCharFullViewStarImageName(grade); }
Name GetCharEquipBgMiniImageName(int grade) { return ByMetal("img_slot_{0}", grade); }
Name GetEquipFrameClassMiniImageName(int grade) { return grade == 0 ? img_frame_class_mini_blank : img_frame_class_mini_0 + ToText(grade); }
Name GetEquipFrameClassImageName(int grade) { return img_frame_class_0 + ToText(grade); }
Name GetEquipFrameClassFullImageName(int grade) { return GetEquipFrameClassImageName(grade); }
Name GetEquipBgClassImageName(int grade) { return grade == 0 ? img_bg_class_blank : img_bg_class_0 + ToText(grade); }
Name GetEquipBgClassMiniImageName(int grade) { return GetEquipBgClassImageName(grade); }
Name GetEquipFrameClassBgFullImageName(int grade) { return GetEquipBgClassImageName(grade); }
Name GetCharIconImage(int grade) { return img_pick_blank_unit_0 + ToText(grade); }
Name GetStarSetImageName(int grade) { return img_starset_0 + ToText(grade); }
// Grades up to 2 give powder 1, grades 3 and 4 powder 2, and higher ones powder 3.
Name GetEquipSellGetPowderImageName(int grade) { return Format("ico_equipdust1_0{0}_n", grade > 4 ? 3 : grade > 2 ? 2 : 1); }
Name GetEquipLinkImageName(int grade) { return Numbered("img_partner_miniequip_0{0}", grade, 6, img_partner_miniequip_01); }
// Doubling lands each step on a metal of its own in ByMetal's paired list: 1 becomes grade 2,
// copper; 2 becomes 4, silver; 3 becomes 6, gold. Step 0 gives an empty name.
Name GetCharMiniMedalImageName(int transcend) { return ByMetal("img_medal_{0}_01", transcend * 2); }
Name GetCharMedalFullImageName(int transcend) { return ByMetal("img_medal_{0}_02", transcend * 2); }

Name GetCharLvSkillImageName(BuffType type, bool isEnable) { return "img_lvskill_" + EnumName(type) + State(isEnable); }
Name GetPieceBuffImageName(BuffType type, bool isEnable) { return GetCharLvSkillImageName(type, isEnable); }
Name GetPowderFrameClassImageName(RewardType type) { return ByPowder("img_frame_class_mini_{0}", type); }
Name GetPowderBgClassImageName(RewardType type) { return ByPowder("img_bg_class_{0}", type); }
Name GetMissionRewardTypeImageName(RewardType type, bool isEnable) { return RewardIcon(type, isEnable, false); }
Name GetRewardTypeImageName(RewardType type, bool isEnable) { return RewardIcon(type, isEnable, true); }
Name GetMaterialTypeImageName(int material) { return Numbered("ico_material_0{0}_n", material, 6, None); }
Name GetMaterialTypeDiableImageName(int material) { return Numbered("ico_material_0{0}_d", material, 6, None); }
// `index` counts from 0 and the sprites from 1: index 0 gives "img_shop_CashPrice1_n", index 5 the
// last one, and index 6 an empty name.
Name GetShopItemCashTypeImage(int index) { return Numbered("img_shop_CashPrice{0}_n", index + 1, 6); }
Name GetPremiumShopBuffIcon(std::string_view premiumItem, bool isEnable) { return img_shop_ + Name(premiumItem) + State(isEnable); }
Name GetDungeonBgImageName(int index) { return Numbered("img_dungeon_bg_0{0}", index + 1, 6, None); }
Name GetDungeonImageName(int index, bool isEnable) { return Format("img_dungeon_0{0}{1}", index + 1, isEnable ? "_a" : "_d"); }
Name GetTreasureIconImageName(std::string_view treasureId, bool isEnable) { return "ico_" + Name(treasureId) + State(isEnable); }
Name GetAchieveIconImageName(int icon) { return Numbered("img_achievement_{0:00}", icon, 18, None); }
Name GetPvPGroupIcon(PvPGroup group) { return Numbered("img_pvpbadge_0{0}", static_cast<int>(group), 7, img_pvpbadge_01); }
// Story ids come in blocks, and each of these four functions subtracts the base of its own: 100,
// 200, 300 or 10000. Story 103 gives a name that begins with "img_cutset3_". The id is not checked
// against the block.
Name GetCuttoonImageName(int storyId, int index) { return Format("img_cutset{0}_{1:00}", storyId - 100, index); }
Name GetIllustImageName(int storyId) { return Format("img_illustrator_{0:00}", storyId - 200); }
Name GetScenarioDeveloperImageName(int storyId) { return Format("ico_scenario_developer_{0:00}", storyId - 300); }
Name GetScenarioImageName(int storyId) { return Format("img_scenario_{0:00}", storyId - 10000); }
Name GetMasterySkillIconImageName(int group, bool isEnable) { return Format("img_campskill_{0:00}{1}", group, State(isEnable)); }
Name GetCapsuleImageName(int capsuleType) { return Format("img_dimension_capsule_{0:00}", capsuleType); }
Name GetRebirthStoneImageName(int stone) { return Numbered("img_stone_0{0}", stone, 7, img_stone_none); }
Color GetCampMysteryBgBarColor(bool isEnable) { return HexToColor(isEnable ? "00F0FFFF" : "04090FFF"); }
Name DailyGachaImageName(int day, std::string_view kind) { return Worded("img_{0}gacha_", day + 1, {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}).append(kind); }
// The words are stems that the pattern completes with "day", hence "tues" and "wednes". Day 0 is
// Sunday, so day 3 with language "ko" gives "img_wednesday_ko".
Name DayNameImageName(int day, std::string_view language) { return Worded("img_{0}day_", day + 1, {"sun", "mon", "tues", "wednes", "thurs", "fri", "satur"}).append(language); }
int GetEquipIdInAtlas(int equipId) { return equipId - 10000; }
// clang-format on

Color GetEquipCharFrameColor(int grade) {
    // GradeColor falls back to the first entry, so HexToColor always receives a full colour and
    // does not throw for an odd grade.
    return HexToColor(GradeColor(grade, {"c0804aff", "d1d7daff", "08c800ff", "007fd0ff", "a326c7ff", "ffd200ff"}));
}

Color GetEquipCharBgColor(int grade) {
    return HexToColor(GradeColor(grade, {"1f1b15ff", "283139ff", "003023ff", "002149ff", "260031ff", "381a0bff"}));
}

// Gives one end of the glow as hex text, not as a Color. Outside grades 1 to 6 the other end falls
// back to the first start colour, A15E4AFF, not to its own list's first, so both ends are then the
// same.
std::string GetImgBoxGlowColor(int grade, bool isStart) {
    if (!isStart)
        return Worded("{0}", grade, {"E26A3DFF", "B3B3B3FF", "009927FF", "0C36FFFF", "A300DFFF", "FF9B14FF"},
                      "A15E4AFF");
    return GradeColor(grade, {"A15E4AFF", "9491A1FF", "0EE133FF", "0DA9FFFF", "F116FFFF", "FFF700FF"});
}

std::string GetEfResultImageColor(int grade) {
    return GradeColor(grade, {"9F4F2BFF", "B2B2B2FF", "07FF1DFF", "07BDFFFF", "FB00FFFF", "FFCE12FF"});
}

Color GetTalkColor(TalkColorType type) {
    // TalkColorType counts from 0, while Worded counts from 1; values past the fifth are white.
    return HexToColor(Worded("{0}", static_cast<int>(type) + 1,
                             {"70a4bcff", "d96161ff", "0fb8ffff", "63d141ff", "dbb637ff"}, color_white));
}

Color GetRewardValueColor(RewardType type, bool isEnable) {
    using enum RewardType;
    const std::map<RewardType, const char*> colors{
        {Gold, "ffca3bff"}, {Cash, "00baffff"}, {VIPPoint, "00baffff"}, {Soul, "c040f0ff"}, {Honor, "ec7514ff"}};
    // Stock is a range in the declaration order of RewardType, so a type added between
    // DungeonAutoTicket and Material6 joins it without any change here.
    const bool isStock = type >= DungeonAutoTicket && type <= Material6;
    // Comes before the disabled grey, so an unlisted type gets a default Color in either state. It
    // also keeps `colors.at` below from throwing, since only listed types get that far.
    if (!isStock && !colors.contains(type)) return {};
    return HexToColor(!isEnable ? "444548ff" : isStock ? "70a4bcff" : colors.at(type));
}

Name GetBuffTypeImageName(BuffType type, bool isEnable) {
    using enum BuffType;
    // The icons carry "02", like the large reward icons: DailyCash when disabled gives
    // "ico_cash_02_d". The auto ticket differs from RewardIcon, with "ico_autoticket" and an
    // ending.
    return Listed<BuffType>({{RebirthSoulPlus, "ico_soul_02{0}"},
                             {DailyCash, "ico_cash_02{0}"},
                             {DailyHonor, "ico_honor_02{0}"},
                             {DailyCharGradeFixTicket6, "ico_coin_unit6_02{0}"},
                             {DailyEquipGradeFixTicket6, "ico_coin_equip6_02{0}"},
                             {DailyCharGachaTicket, "ico_coin_unit_02{0}"},
                             {DailyEquipGachaTicket, "ico_coin_equip_02{0}"},
                             {DailyDungeonAutoTicket, "ico_autoticket{0}"},
                             {DailyToken, "ico_elite_02{0}"}},
                            type, isEnable);
}

Name GetPieceTypeImageName(PieceType type, bool isMagic, bool isFull, bool isLarge) {
    // {0} stays in the pattern for Worded to fill. The endings go on in a fixed order, size before
    // part: a large defense piece that is not full is "img_piece_defense_L_2".
    const std::string pattern = Name("img_piece_{0}") + (isLarge ? "_L" : "") + (isFull ? "" : "_2");
    return Worded(pattern, type, {isMagic ? "magic_atk" : "atk", "stamina", "defense", "magic_defense", "explore"});
}

Name GetStatIconImageName(CharStatType type, bool isMagic) {
    return Worded(
        "ico_stat_{0}", type,
        {"stamina", isMagic ? "magic_atk" : "atk", "defense", "magic_defense", "speed", "atk_speed", "critical_chance",
         "critical_damage", "dodge", "regentime", "revival_time", "atk_space", "explore_01"});
}

// Kept apart from the overload above because the two enums are ordered differently: value 1 is
// stamina in CharStatType but attack in PieceType, so the word lists cannot be shared.
Name GetStatIconImageName(PieceType type, bool isMagic) {
    return Worded("ico_stat_{0}", type,
                  {isMagic ? "magic_atk" : "atk", "stamina", "defense", "magic_defense", "explore_01"});
}

Name GetEquipMakeIconImageName(ItemType type, bool isEnable) {
    // Worded fills only {0}, so the state's ending is joined to the pattern beforehand. The value
    // three after NormalPowder gives "ico_elite_01_n" when enabled.
    return Worded(Name("ico_{0}") + State(isEnable),
                  static_cast<int>(type) - static_cast<int>(ItemType::NormalPowder) + 1,
                  {"equipdust1_01", "equipdust1_02", "equipdust1_03", "elite_01"}, None);
}

Name GetTreasureTypeImageName(OpenType type) {
    using enum OpenType;
    const auto isAmong = [type](std::initializer_list<OpenType> types) { return std::ranges::count(types, type) > 0; };
    if (isAmong({Stage, Soul, Rebirth})) return "ico_treasure_warp";
    if (isAmong({VIP, CharEvolve, CharTranscend})) return "ico_treasure_growth";
    // A range in the declaration order of OpenType, unlike the lists around it. The tests run from
    // top to bottom, so a type that an earlier line names never reaches this one.
    if (type >= TimeShop && type <= EquipGacha) return "ico_treasure_shop";
    if (type == DungeonExplore) return "ico_treasure_explore";
    if (isAmong({Ad, Honor, DailyMission, VIPPoint})) return "ico_treasure_todaymission";
    return isAmong({PvPWin, PvPGroup}) ? "ico_treasure_pvp" : "None";
}

Name GetMasterySkillFrameImageName(int point) {
    const Name name = Numbered("img_frame_camp_0{0}", point, 5);
    // The empty name is what marks a point outside 1 to 5. Giving Numbered a fallback above would
    // silence this message.
    if (name.empty()) MyDebug::LogError("GetMasterySkillFrameImageName invalid point: " + ToText(point));
    return name;
}

// Returns the sprite's rows one after another without padding, four bytes to a pixel, so a 10 by
// 20 sprite yields 800 bytes. `sprite.page` must not be null. The whole page is decoded on each
// call, however small the sprite.
std::string GetTextureFromAtlasSprite(const SpriteFrame& sprite) {
    constexpr size_t kBytesPerPixel = 4;
    const TexturePage& page = *sprite.page;
    // Scales the page fractions to pixels as left, top, right, bottom. Conversion to int cuts off
    // the fraction, so adding 0.5 rounds to the nearest pixel: 63.99 becomes 64, not 63.
    const glm::ivec4 box(sprite.uv * glm::vec4(page.width, page.height, page.width, page.height) + 0.5f);
    const std::string atlas = page.Decode();
    std::string pixels;
    for (int row = box.y; row < box.w; ++row) {
        // The offset is counted in pixels, then turned into bytes: on a page 256 wide, row 2 and
        // left edge 10 start at (512 + 10) * 4 = 2088. Right and bottom edges are excluded.
        pixels.append(atlas, (row * page.width + box.x) * kBytesPerPixel, (box.z - box.x) * kBytesPerPixel);
    }
    return pixels;
}

}  // namespace velmora::MySprites
