#include "player/save_checks.h"

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "player/new_player.h"
#include "tables/char_table.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

constexpr int GD_UserInfo::* kStageNumbers[] = {
    &GD_UserInfo::CurrStage,      &GD_UserInfo::CurrStage_Easy, &GD_UserInfo::CurrStage_Hard,
    &GD_UserInfo::CurrStage_Hell, &GD_UserInfo::BestStage_Easy, &GD_UserInfo::BestStage_Hard,
    &GD_UserInfo::BestStage_Hell,
};

bool IsEmptySlot(const std::string& slot) {
    return slot == MyStrings::Blank || slot == MyStrings::None;
}

void MendTeam(std::vector<std::string>& team, const std::vector<GD_Char>& heroes) {
    bool hasLostHero = false;
    for (std::string& slot : team) {
        if (IsEmptySlot(slot) || ListHelper::FindBy(heroes, &GD_Char::objectId, slot)) continue;
        slot = MyStrings::Blank;
        hasLostHero = true;
    }
    if (hasLostHero && std::ranges::all_of(team, IsEmptySlot)) team = TeamOf(heroes);
}

}  // namespace

bool IsSound(const GD_UserInfo& profile) {
    return !profile.UserId.empty() &&
           std::ranges::all_of(kStageNumbers, [&](auto stage) { return profile.*stage >= kFirstEasyStage; });
}

bool IsSound(const std::vector<GD_Char>& heroes) {
    return std::ranges::any_of(heroes, [](const GD_Char& hero) { return !hero.objectId.empty(); });
}

void Mend(GD_UserInfo& profile, const std::vector<GD_Char>& heroes) {
    const auto playable =
        ListHelper::Where(heroes, [](const GD_Char& hero) { return CharTable::instance->IsExistChar(hero.CharId); });
    if (profile.Team1.empty()) profile.Team1 = TeamOf(playable);
    profile.Team1.resize(kTeamSlots, MyStrings::Blank);
    MendTeam(profile.Team1, playable);
    MendTeam(profile.Team2, playable);
    for (const auto stage : kStageNumbers) profile.*stage = std::min(profile.*stage, CommonTable::instance->MaxStage);
    for (std::string* stamp : {&profile.GiftTime, &profile.AdCashTime, &profile.AdShopTime, &profile.lastBackupDate}) {
        if (!DateTime::TryParse(*stamp)) *stamp = DateTime().ToString();
    }
}

}  // namespace velmora
