/*
 * Builds the starting heroes and the first profile as plain values and leaves the storing to the
 * caller. StartingHeroes comes first, since NewProfile takes a hero list and fills the first team
 * from it. The table singletons are used without a check, so they have to be loaded before either
 * is called.
 */
#include "player/new_player.h"

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "player/save_keys.h"
#include "tables/common_table.h"
#include "tables/daily_reward_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

constexpr int kEquipSlots = 4;
constexpr int kStartingGold = 1000;

LabUserBuffInfo AtFirstLevel(std::string_view buffId) {
    return {LabBuffTable::instance->GetLabBuff(buffId), 1};
}

// Finds day 1 of reward set 1, the same set and day that NewProfile starts on. If the table has no
// such day the list stays empty, so no key is made for a reward that does not exist.
std::vector<std::string> FirstDailyReward() {
    const auto days = DailyRewardTable::instance->GetDailyRewardListFromRewardSet(1);
    const DailyRewardInfo* first = ListHelper::FindBy(days, &DailyRewardInfo::Day, 1);
    if (!first) return {};
    return {DailyDayKey(1, first->Day)};
}

}  // namespace

// The object id is the character id itself, so two heroes made here from the same character would
// share one id, and a team slot could not tell them apart.
GD_Char NewHero(const std::string& charId, DateTime now) {
    return {
        .objectId = charId,
        .CharId = charId,
        .Level = 1,
        .Equip = std::vector<std::string>(kEquipSlots, MyStrings::None),
        .GetFrom = GetFrom::Default,
        .GetTime = now.ToString(),
    };
}

std::vector<GD_Char> StartingHeroes(DateTime now) {
    std::vector<GD_Char> heroes;
    for (const std::string& charId : StartingHeroIds(*CommonTable::instance)) heroes.push_back(NewHero(charId, now));
    return heroes;
}

std::vector<std::string> TeamOf(const std::vector<GD_Char>& heroes) {
    std::vector<std::string> team;
    for (const GD_Char& hero : heroes) team.push_back(hero.objectId);
    // Pads and cuts alike: three heroes leave slots four to eight "Blank", and of ten heroes the
    // last two get no slot.
    team.resize(kTeamSlots, MyStrings::Blank);
    return team;
}

GD_UserInfo NewProfile(const std::vector<GD_Char>& heroes, std::string userId, std::string appVersion, DateTime now) {
    const std::string today = now.ToString();
    // The gift and ad stamps start a day back and the shop, reward and mission stamps start today.
    // All come from the one `now`, so they cannot fall on either side of midnight.
    const std::string yesterday = now.AddDays(-1).ToString();
    return {
        .UserVersion = std::move(appVersion),
        .UserId = std::move(userId),
        .Name = MyStrings::None,
        .UserLevel = 1,
        .Language = "KO",
        .Gold = kStartingGold,
        .OpenTeam = {true, false},
        .Team1 = TeamOf(heroes),
        .CurrStage = kFirstEasyStage,
        .CurrStage_Easy = kFirstEasyStage,
        .CurrStage_Hard = kFirstHardStage,
        .CurrStage_Hell = kFirstHellStage,
        .BestStage_Easy = kFirstEasyStage,
        .BestStage_Hard = kFirstHardStage,
        .BestStage_Hell = kFirstHellStage,
        .CurrentUserSkills = {"Meteo", "Invincible", "Fear"},
        .LabSpellBuffs = {AtFirstLevel(research::kMeteoEnhance.id), AtFirstLevel(research::kMeteoDecrease.id)},
        .DayTimeByShop = today,
        .DayTimeByReward = today,
        .DayTimeByMission = today,
        .GiftTime = yesterday,
        .AdCashTime = yesterday,
        .AdShopTime = yesterday,
        .CurrentDay = 1,
        .CurrentWeekDay = 1,
        .CurrentDailyRewardSet = 1,
        .CurrentMonth = now.Month(),
        .DailyShopDay = 1,
        .AvailableDailyRewardItemList = FirstDailyReward(),
        .FreeLabBuffId = MyStrings::None,
        .lastBackupDate = DateTime().ToString(),
    };
}

}  // namespace velmora
