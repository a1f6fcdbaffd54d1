/*
 * Builds the player's own PvP profile and converts profiles to and from the server's record.
 * MakeMyFullUserInfo gathers the identity, the stored power and points and the team's heroes, then
 * lets FitToTables add the research and lower whatever exceeds the tables. Both conversions run
 * through ConvertProfile, which copies the common fields and leaves heroes and research to the
 * functions it is given. A record that comes back with an unknown research is refused as a whole.
 */
#include "core/list_helper.h"
#include "heroes/hero_rules.h"
#include "online/my_auth_manager.h"
#include "online/my_server_db.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/my_plugin_manager.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora {
namespace {

// One body serves both directions because the two types name these fields alike. A field added to
// both types must be copied here too, or it silently keeps its default in the result.
template <class To, class From, class ConvertHero, class ConvertResearch>
To ConvertProfile(const From& from, ConvertHero convertHero, ConvertResearch convertResearch) {
    const auto convert = [](const auto& source, auto& target, auto each) {
        std::ranges::transform(source, std::back_inserter(target), each);
    };
    To to;
    to.userName = from.userName;
    to.platformUserId = from.platformUserId;
    to.platform = from.platform;
    to.country = from.country;
    to.pvpPoint = from.pvpPoint;
    to.pvpTeamPower = from.pvpTeamPower;
    to.pvpChannelId = from.pvpChannelId;
    to.dateSortValue = from.dateSortValue;
    to.pvpTeam = from.pvpTeam;
    to.campUpgradeCount = from.campUpgradeCount;
    convert(from.charList, to.charList, convertHero);
    convert(from.labBattleBuffs, to.labBattleBuffs, convertResearch);
    convert(from.labLegendBuffs, to.labLegendBuffs, convertResearch);
    convert(from.labCampBuffs, to.labCampBuffs, convertResearch);
    return to;
}

GD_Char HeroFromWire(const GD_Char_DB& record) {
    // The record carries only six values of a hero; whatever else a hero holds comes from NewHero,
    // as for one obtained now.
    GD_Char hero = NewHero(record.CharId, MyDeviceTime::DateTimeNow());
    hero.objectId = record.objectId;
    hero.Level = record.Level;
    hero.IsEvolve = record.IsEvolve;
    hero.Enhance = record.Enhance;
    hero.Transcend = record.Transcend;
    return hero;
}

/// The save keeps what the player holds when the tables lower a cap or move a research to another category, and the
/// server judges a profile by the tables: so the profile goes up as the tables would have let it be made, each
/// research in the list of its category now and at most at its cap, each hero at most at its grade's caps.
void FitToTables(PvPUserInfo& profile, const GD_UserInfo& save) {
    std::int64_t campLevels = 0;
    for (const auto& [category, owned] : OwnedResearch(save)) {
        const LabBuffInfo* row = LabBuffTable::instance->FindLabBuff(owned->LabBuff.BuffId);
        // A research that the table no longer has is left out of the profile, and so adds nothing
        // to campLevels.
        if (!row) continue;
        // With a cap lowered to 10, a research owned at level 12 goes up at 10, while one at level
        // 7 stays at 7.
        const LabUserBuffInfo fitted{*row, std::min(owned->BuffLv, row->MaxUpgrade)};
        switch (category) {
            case BuffCat::Battle: profile.labBattleBuffs.push_back(fitted); break;
            case BuffCat::Legend: profile.labLegendBuffs.push_back(fitted); break;
            case BuffCat::Camp:
                profile.labCampBuffs.push_back(fitted);
                campLevels += fitted.BuffLv;
                break;
            default: break;
        }
    }
    // The count may not exceed the camp levels that are really sent: 40 in the save with fitted
    // levels adding up to 35 gives 35.
    profile.campUpgradeCount = static_cast<int>(std::min<std::int64_t>(save.CampUpgradeCount, campLevels));
    for (GD_Char& hero : profile.charList) {
        const CharInfo* row = CharTable::instance->FindCharInfo(hero.objectId);
        if (!row) continue;
        const GradeRules rules(*CommonTable::instance, row->Grade);
        // The order matters. Enhance is capped first, because the loop below takes transcends away
        // until the remaining enhance suffices for them; the level comes last, because MaxLevel is
        // asked about the hero as already reduced.
        hero.Enhance = std::min(hero.Enhance, rules.MaxEnhance());
        hero.Transcend = std::min(hero.Transcend, rules.MaxTranscend());
        while (hero.Transcend > 0 && hero.Enhance < rules.EnhanceAfterTranscends(hero.Transcend)) --hero.Transcend;
        // The clamp relies on MaxLevel being at least 1, as std::clamp requires bounds in order.
        hero.Level = std::clamp(hero.Level, 1, rules.MaxLevel(hero));
    }
}

}  // namespace

PvPUserInfo MyServerDB::MakeMyFullUserInfo() {
    const GameData& data = *GameData::instance;
    PvPUserInfo profile;
    profile.platformUserId = MyAuthManager::Instance()->Id();
    profile.userName = MyAuthManager::Instance()->UserName();
    profile.platform = "Android";
    profile.country = MyPluginManager::GetCountryCode();
    profile.pvpTeamPower = PPManager::GetUserTeamPower();
    // Each step feeds the next: the power decides the channel, and the channel goes into the sort
    // value below.
    profile.pvpChannelId = GetPvPChannelIdFromTeamPower(profile.pvpTeamPower);
    profile.pvpPoint = PPManager::GetUserPvPPoint();
    profile.dateSortValue = GetSortValue(profile.pvpChannelId);
    profile.pvpTeam = data.GetCurrentTeamExceptNone();
    profile.charList = ListHelper::Where(data.charList, [&profile](const GD_Char& hero) {
        return ListHelper::Contains(profile.pvpTeam, hero.objectId);
    });
    // This must come after charList is filled, since it lowers those heroes in place. It appends
    // to the research lists, which are still empty at this point.
    FitToTables(profile, data.userInfo);
    return profile;
}

PvPChannelId MyServerDB::GetPvPChannelIdFromTeamPower(int teamPower) {
    PvPChannelId reached = PvPChannelId::None;
    for (const PvPChannelInfo& row : PvPChannelTable::instance->pvpChannelList) {
        // The last row that qualifies wins, so the rows need to stand in rising order of power.
        // With rows at 0, 1000 and 5000, a power of 3000 gives the second; a power below every row
        // gives None.
        if (row.PvPChannelId != PvPChannelId::Challenge && row.Power <= teamPower) reached = row.PvPChannelId;
    }
    return reached;
}

double MyServerDB::GetSortValue(PvPChannelId channel) {
    constexpr double kSecondsPerChannel = 1e10;
    const TimeSpan sinceEpoch = MyDeviceTime::DateTimeNow() - DateTime::UnixEpoch();
    // The divisor equals about 317 years, so the time since 1970 stays a fraction below 1 and
    // cannot spill into the next channel's number. Channel 3 at 1,700,000,000 seconds gives 3.17,
    // and a later moment in the same channel gives slightly more.
    return sinceEpoch.TotalSeconds() / kSecondsPerChannel + static_cast<int>(channel);
}

ServerUserInfo_DB MyServerDB::ConvertPvPUserInfoToDB(const PvPUserInfo& profile) {
    return ConvertProfile<ServerUserInfo_DB>(
        profile,
        [](const GD_Char& hero) {
            return GD_Char_DB{hero.objectId, hero.CharId, hero.Level, hero.IsEvolve, hero.Enhance, hero.Transcend};
        },
        [](const LabUserBuffInfo& research) { return LabBuffInfo_DB{research.LabBuff.BuffId, research.BuffLv}; });
}

std::optional<PvPUserInfo> MyServerDB::ConvertPvPUserInfoFromDB(const ServerUserInfo_DB& record) {
    bool isKnown = true;
    auto profile = ConvertProfile<PvPUserInfo>(record, HeroFromWire, [&isKnown](const LabBuffInfo_DB& research) {
        const LabBuffInfo* row = LabBuffTable::instance->FindLabBuff(research.BuffId);
        // The conversion cannot stop midway, so one miss is remembered here, the remaining entries
        // are still converted, and the whole profile is discarded at the end.
        isKnown = isKnown && row;
        return LabUserBuffInfo{ListHelper::OrEmpty(row), research.BuffLv};
    });
    return isKnown ? std::optional(std::move(profile)) : std::nullopt;
}

}  // namespace velmora
