/*
 * Rebuilds and looks up the records of the buffs that teammates lend each other.
 * UpdateAllyBuffInfoList empties the shared list and adds records for the player's team and, if
 * there is one, the PvP opponent's. Each record comes from TeamBuffsOf, which resolves objectIds
 * through a function it is given, so it does not itself depend on where a team is stored.
 * GetAllyBuffInfo then finds a record by user and team type.
 */
#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "battle/units/stat_utils.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

// Null without a battle manager or without an opponent. The manager keeps ownership, so the
// pointer is for use at once, not for storing.
const PvPUserInfo* Opponent() {
    return BattleManager::instance ? BattleManager::instance->otherPvPUserInfo.get() : nullptr;
}

/// An empty record for an empty slot, and for a hero that the user does not have.
GD_Char MemberOf(const std::string& userId, const std::string& objectId) {
    if (objectId == MyStrings::None || objectId == MyStrings::Blank) return {};
    // The player's heroes come from the saved game; any other user id is looked up in the current
    // opponent's list.
    if (userId == GameData::instance->userInfo.UserId)
        return GameData::instance->GetGDCharIncludeOtherUserTeam(objectId);
    if (!Opponent()) return {};
    return ListHelper::OrEmpty(ListHelper::FindBy(Opponent()->charList, &GD_Char::objectId, objectId));
}

void Append(std::vector<BuffInfo>& list, const std::vector<BuffInfo>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void GameMaster::UpdateAllyBuffInfoList() {
    _allyBuffInfoList.clear();
    const std::string& userId = GameData::instance->userInfo.UserId;
    const std::vector<std::string> team = GameData::instance->GetCurrentTeamExceptNone();
    // The same team is stored under both types, because lookups must match the type as well as the
    // user.
    AddAllyBuffInfoList(userId, BuffTeamType::StageTeam, team);
    AddAllyBuffInfoList(userId, BuffTeamType::PvPTeam, team);
    if (const PvPUserInfo* opponent = Opponent()) {
        AddAllyBuffInfoList(opponent->platformUserId, BuffTeamType::PvPTeam, opponent->pvpTeam);
    }
}

// Appends without looking for an existing record, and a lookup returns the first match, so a
// changed team needs the full rebuild. Growing the list may also move records that callers hold
// references to.
void GameMaster::AddAllyBuffInfoList(const std::string& userId, BuffTeamType buffTeamType,
                                     const std::vector<std::string>& teamList) {
    _allyBuffInfoList.push_back(TeamBuffsOf(
        userId, buffTeamType, teamList, [&userId](const std::string& objectId) { return MemberOf(userId, objectId); }));
}

AllyBuffInfo GameMaster::TeamBuffsOf(const std::string& userId, BuffTeamType buffTeamType,
                                     const std::vector<std::string>& teamList,
                                     const std::function<GD_Char(const std::string&)>& memberOf) {
    AllyBuffInfo buffs{.userId = userId, .buffTeamType = buffTeamType};
    for (const std::string& objectId : teamList) {
        const GD_Char member = memberOf(objectId);
        const CharInfo* row = CharTable::instance->FindCharInfo(member.CharId);
        // The empty record of a vacant slot or unknown hero drops out here, when its CharId has no
        // row.
        if (!row) continue;
        Append(buffs.lvSkillBuffInfoList, StatUtils::GetLvSkillAllyBuffInfoList(member, *row));
        if (!row->IsEvolve) continue;
        Append(buffs.evolveBuffInfoList, StatUtils::GetAbilityAllyBuffInfoList(member, *row));
        // Reached only by evolved rows, so transcend buffs need both conditions. An evolved hero
        // with Transcend 0 adds to the first two lists only.
        if (member.Transcend > 0)
            Append(buffs.transcendBuffInfoList, StatUtils::GetTranscendAllyBuffInfoList(member, *row));
    }
    return buffs;
}

const AllyBuffInfo& GameMaster::GetAllyBuffInfo(std::string_view userId, BuffTeamType buffTeamType) const {
    // Static, so that the reference returned for a missing record stays valid.
    static const AllyBuffInfo kNone;
    for (const AllyBuffInfo& buffs : _allyBuffInfoList) {
        if (buffs.userId == userId && buffs.buffTeamType == buffTeamType) return buffs;
    }
    return kNone;
}

}  // namespace velmora
