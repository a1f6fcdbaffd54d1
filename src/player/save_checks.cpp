#include "player/save_checks.h"

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "player/new_player.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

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
    const int lowestStage =
        std::min({profile.CurrStage, profile.CurrStage_Easy, profile.CurrStage_Hard, profile.CurrStage_Hell,
                  profile.BestStage_Easy, profile.BestStage_Hard, profile.BestStage_Hell});
    return !profile.UserId.empty() && lowestStage >= kFirstEasyStage;
}

bool IsSound(const std::vector<GD_Char>& heroes) {
    return std::ranges::any_of(heroes, [](const GD_Char& hero) { return !hero.objectId.empty(); });
}

void Mend(GD_UserInfo& profile, const std::vector<GD_Char>& heroes) {
    profile.Team1.resize(kTeamSlots, MyStrings::Blank);
    const auto playable =
        ListHelper::Where(heroes, [](const GD_Char& hero) { return CharTable::instance->IsExistChar(hero.CharId); });
    MendTeam(profile.Team1, playable);
    MendTeam(profile.Team2, playable);
    for (std::string* stamp : {&profile.GiftTime, &profile.AdCashTime, &profile.AdShopTime, &profile.lastBackupDate}) {
        if (!DateTime::TryParse(*stamp)) *stamp = DateTime().ToString();
    }
}

}  // namespace velmora
