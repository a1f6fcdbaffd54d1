#include "core/names/filled_texts.h"

#include <algorithm>

namespace velmora {
namespace {

struct FilledText {
    /// "Sheet/KEY"; one that ends in "*" stands for every key of the sheet that begins so.
    std::string_view name;
    int values;
};

// A text that is only shown as it stands needs no row: its braces are printed. The content test finds the calls of Tr
// that fill a text and holds this list to them; the buff patterns and the chest tickets' keys it cannot see.
constexpr FilledText kFilledTexts[] = {
    {"AchieveDesc/*", 1},
    {"AchieveName/*", 1},
    {"BuffType/*", 3},
    {"DailyMissionDesc/*", 1},
    {"LabBuffName/*", 1},
    {"NoticeTicker/CashUse", 1},
    {"ShopName/*", 1},
    {"SkillDesc/*", 3},
    {"UIBattle/BATTLE_LBL_Lose_AdsDesc", 1},
    {"UIBattle/LBL_Combo", 1},
    {"UIDailyReward/DAILYREWARD_LBL_Day", 1},
    {"UIDailyReward/DAILYREWARD_LBL_Set", 1},
    {"UIEtc/ADREWARD_CurrentCount", 1},
    {"UIEtc/ADREWARD_RewardCount", 1},
    {"UIEtc/PvP_Channel_TeamPower_Desc", 1},
    {"UIEtc/PvP_Matching_Title", 1},
    {"UIEtc/PvP_Reward_Title", 1},
    {"UIEtc/SERVICES_LocalAccount", 1},
    {"UIEtc/UNIT_GETFROM_Capsule", 1},
    {"UIEtc/UNIT_GETFROM_CapterReward", 2},
    {"UIEtc/UNIT_GETFROM_StageClear", 2},
    {"UILabBuff/LABBUFF_CAMPINFO_BuffDesc*", 1},
    {"UILabBuff/LABBUFF_CAMPINFO_Upgrade", 1},
    {"UILabBuff/LABBUFF_CAMP_CampStep", 1},
    {"UILabBuff/LABBUFF_CAMP_Need", 1},
    {"UISetting/MS_SETTING_LoadRefused", 1},
    {"UISetting/SETTING_LBL_UserId", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_EpicChar", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_EpicGet", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_LegendChar", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_LegendGet", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_NormalChar", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_NormalGet", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_RareChar", 1},
    {"UIShop/SHOP_CHEST_INFO_LBL_RareGet", 1},
    {"UIStage/STAGE_LBL_Chapter", 1},
    {"UIStage/STAGE_LBL_Title", 2},
    {"UITitle/MS_CannotStart", 1},
    {"UITitle/MS_CannotStartKeptAside", 2},
    {"UITitle/MS_SaveDamaged", 1},
    {"UIUnit/UNIT_INFO_LBL_CharLv", 1},
    {"UIUnit/UNIT_INFO_LBL_EnhancePlus", 1},
    {"UIUnit/UNIT_INFO_LBL_LvSkill", 1},
    {"UIUnit/UNIT_INFO_LBL_MaxLvUp", 1},
    {"UIUnit/UNIT_LBL_OpenSlot", 1},
};

bool Names(std::string_view name, std::string_view key, std::string_view sheet) {
    if (!name.starts_with(sheet) || name.substr(sheet.size(), 1) != "/") return false;
    const std::string_view rest = name.substr(sheet.size() + 1);
    return rest.ends_with('*') ? key.starts_with(rest.substr(0, rest.size() - 1)) : rest == key;
}

}  // namespace

std::optional<int> FilledValues(std::string_view key, std::string_view sheet) {
    const auto* found =
        std::ranges::find_if(kFilledTexts, [&](const FilledText& text) { return Names(text.name, key, sheet); });
    if (found == std::end(kFilledTexts)) return std::nullopt;
    return found->values;
}

}  // namespace velmora
