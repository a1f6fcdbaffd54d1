#include "core/list_helper.h"
#include "online/my_auth_manager.h"
#include "online/my_server_db.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/my_plugin_manager.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora {
namespace {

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
    GD_Char hero = NewHero(record.CharId, MyDeviceTime::DateTimeNow());
    hero.objectId = record.objectId;
    hero.Level = record.Level;
    hero.IsEvolve = record.IsEvolve;
    hero.Enhance = record.Enhance;
    hero.Transcend = record.Transcend;
    return hero;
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
    profile.pvpChannelId = GetPvPChannelIdFromTeamPower(profile.pvpTeamPower);
    profile.pvpPoint = PPManager::GetUserPvPPoint();
    profile.dateSortValue = GetSortValue(profile.pvpChannelId);
    profile.pvpTeam = data.GetCurrentTeamExceptNone();
    profile.charList = ListHelper::Where(data.charList, [&profile](const GD_Char& hero) {
        return ListHelper::Contains(profile.pvpTeam, hero.objectId);
    });
    profile.labBattleBuffs = data.userInfo.LabBattleBuffs;
    profile.labLegendBuffs = data.userInfo.LabLegendBuffs;
    profile.labCampBuffs = data.userInfo.LabCampBuffs;
    profile.campUpgradeCount = data.userInfo.CampUpgradeCount;
    return profile;
}

PvPChannelId MyServerDB::GetPvPChannelIdFromTeamPower(int teamPower) {
    PvPChannelId reached = PvPChannelId::None;
    for (const PvPChannelInfo& row : PvPChannelTable::instance->pvpChannelList) {
        if (row.PvPChannelId != PvPChannelId::Challenge && row.Power <= teamPower) reached = row.PvPChannelId;
    }
    return reached;
}

double MyServerDB::GetSortValue(PvPChannelId channel) {
    constexpr double kSecondsPerChannel = 1e10;
    const TimeSpan sinceEpoch = MyDeviceTime::DateTimeNow() - DateTime::UnixEpoch();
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
        isKnown = isKnown && row;
        return LabUserBuffInfo{ListHelper::OrEmpty(row), research.BuffLv};
    });
    return isKnown ? std::optional(std::move(profile)) : std::nullopt;
}

}  // namespace velmora
