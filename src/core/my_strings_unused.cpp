/*
 * Turns enum members into texts for the player by building a key from the member's name and
 * looking it up in a sheet. Most functions go through a few small helpers that differ in the
 * prefix they add. Renaming an enum member therefore changes the key, and the sheet has to follow.
 */
#include "core/my_strings_unused.h"

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "player/gd_char.h"
#include "tables/rows/char_enums.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/reward.h"

namespace velmora::MyStrings {
namespace {

/// A member other than None.
template <class Enum>
bool IsSet(Enum value) {
    // The second test rejects numbers cast to the enum that match no member, whose names could not
    // form a key.
    return value != Enum::None && ListHelper::Contains(EnumValues<Enum>(), value);
}

/// These keys carry the catalogue's name in the sheets themselves.
std::string Qualified(const std::string& key, std::string_view sheet) {
    return localization::Get("MyUIStrings." + key, sheet);
}

std::string CommonLabel(const std::string& name) {
    return Qualified(LBL_ + name, LanSheet_UICommon);
}

// Unlike CommonLabel, adds no "MyUIStrings." to the key and does not check the member first.
std::string MemberLabel(const char* prefix, auto member) {
    return localization::Get(prefix + EnumName(member), LanSheet_UICommon);
}

}  // namespace

std::string GetPieceCharId(std::string_view charId) {
    return GetAnimCharId(charId);
}

std::string GetProfileCharId(std::string_view charId) {
    return GetAnimCharId(charId);
}

bool IsCharEfSkill(std::string_view effName) {
    // The match is exact, so a new skill effect counts only once it is listed here.
    static constexpr std::string_view kEffects[] = {chaw_ef_skill,      E_chaw_ef_skill,    leafmon_ef_skill,
                                                    E_leafmon_ef_skill, watersoul_ef_skill, E_watersoul_ef_skill,
                                                    buff_shotman,       buff_E_shotman};
    return ListHelper::Contains(kEffects, effName);
}

std::string GetTribeString(Tribe tribe) {
    if (tribe == Tribe::Devil) return CommonLabel("Devi");  // Misspelt in the sheet.
    // Plain None is the text "None" from MyStrings, not the enum's member.
    return IsSet(tribe) ? CommonLabel(EnumName(tribe)) : None;
}

std::string GetAttributeString(CharAttribute attribute) {
    return IsSet(attribute) ? CommonLabel(EnumName(attribute)) : None;
}

std::string GetMissionConditionString(MissionConditionType type, int value) {
    if (!IsSet(type)) return "";
    // Whole-number division drops the rest: 150 shows as 2, and 45 as 0.
    const int shown = type == MissionConditionType::ClearTime ? value / 60 : value;
    return Format(Qualified("PU_DB_MISSION_LBL_" + EnumName(type), LanSheet_UIDungeonBoss), shown);
}

std::string GetPostboxGetFromStr(GetFrom getFrom) {
    return localization::Get(PU_PB_LBL_ + EnumName(getFrom), LanSheet_UISubMenu);
}

std::string GetRewardTypeStr(RewardType type) {
    using enum RewardType;
    // The using enum above hides MyStrings::CharId, so the case means the member.
    switch (type) {
        case CharId: return CommonLabel("Unit");
        case TreasureId: return CommonLabel("Treasure");
        case EquipId: return CommonLabel("Equip");
        case EmblemId: return CommonLabel("Emblem");
        case DungeonBossTicket: return CommonLabel("EliteDungeonCoin");
        case ServerCharId:
        case ServerEquipId:
        case Buff:
        case MasteryResetTicket: return "";
        // Relies on the order of RewardType: a member added between Gold and ArcheologyExp gets a
        // label under its own name, one outside gets "".
        default: return type >= Gold && type <= ArcheologyExp ? CommonLabel(EnumName(type)) : "";
    }
}

std::string GetRewardValueStr(RewardType type, std::string_view value) {
    switch (type) {
        case RewardType::CharId: return localization::Get(value, LanSheet_CharName);
        case RewardType::TreasureId: return localization::Get(value, LanSheet_TreasureName);
        case RewardType::EquipId: return localization::Get(value, LanSheet_EquipName);
        case RewardType::EmblemId: return localization::Get(value, LanSheet_EmblemName);
        // The value is ignored here; the result names the type alone.
        default: return GetRewardTypeStr(type);
    }
}

std::string GetBattleResultTypeStr(BattleResultType type) {
    // Whatever is not Win reads as a loss.
    return Qualified(type == BattleResultType::Win ? "PU_PR_BH_LBL_Win" : "PU_PR_BH_LBL_Lose", LanSheet_UIPvP);
}

std::string GetPvPBattleTypeStr(PvPBattleType type) {
    if (!IsSet(type)) return "";
    // Relies on order too: OffenseRevenge and every member after it share one label.
    return Qualified("PU_PR_BH_LBL_" + (type >= PvPBattleType::OffenseRevenge ? "Revenge" : EnumName(type)),
                     LanSheet_UIPvP);
}

std::string GetPvPGroupNameStr(PvPGroup group) {
    return IsSet(group) ? Qualified("PVP_LBL_" + EnumName(group), LanSheet_UIPvP) : "";
}

std::string GetBulletRangeTypeStr(BulletRangeType type) {
    return MemberLabel(LBL_, type);
}

std::string GetCharTypeStr(CharType type) {
    return MemberLabel(LBL_, type);
}

std::string GetCharImmunityStr(CharShieldType type) {
    return MemberLabel(LBL_, type);
}

std::string GetSpecialSkillTypeStr(SpecialSkillType type) {
    return type == SpecialSkillType::None ? CommonLabel("NoSpecialSkill") : MemberLabel(LBL_, type);
}

std::string GetSpecialSkillTypeDescStr(SpecialSkillType type) {
    return type == SpecialSkillType::None ? "" : MemberLabel(LBL_DESC, type);
}

std::string GetDayOfWeekStr(int day) {
    static constexpr std::array kDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Day 0 is Sunday and 6 Saturday; 7 or -1 gives "". std::string is needed because two C
    // strings cannot be added.
    return day >= 0 && day < std::ssize(kDays) ? localization::Get(std::string(LBL_) + kDays[day], LanSheet_UICommon)
                                               : "";
}

}  // namespace velmora::MyStrings
