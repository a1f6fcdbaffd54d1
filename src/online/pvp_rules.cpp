/*
 * Turns a player's uploaded record into an opponent or a team power, and works out what a capsule
 * holds. AcceptOpponent checks a record, converts it and then clamps its numbers. TeamPowerOf
 * rebuilds heroes, research and team bonuses from a record, and FiledTeamPowerOf runs it twice to
 * get bounds for the power that the record claims. The name, capsule and research functions stand
 * apart from these and share no state with them.
 */
#include "online/pvp_rules.h"

#include <cmath>

#include "app/game_master.h"
#include "battle/units/stat_utils.h"
#include "core/list_helper.h"
#include "core/texts.h"
#include "engine/text/format.h"
#include "heroes/hero_records.h"
#include "heroes/research_rules.h"
#include "online/my_auth_manager.h"
#include "online/my_server_db.h"
#include "online/profile_check.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/new_player.h"
#include "tables/camp_upgrade_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {
namespace {

constexpr int kHighestPeerLevel = 9999;
constexpr std::size_t kLongestName = 40;

// Stats tell the two sides apart by id, and the profile's id is not always the one that is sent.
bool IsOwnId(const std::string& id) {
    return id == MyAuthManager::Instance()->Id() || id == GameData::instance->userInfo.UserId;
}

/// The form in the hero's id, which has been checked, stands over the flag: one that disagreed would make an
/// evolved hero evolve again wherever it is shown evolved.
void KeepWithinRules(PvPUserInfo& profile) {
    for (GD_Char& hero : profile.charList) {
        // In a checked profile objectId is the id of the base form, so a CharId that differs from
        // it means the evolved one.
        hero.IsEvolve = hero.CharId != hero.objectId;
        hero.Level = std::clamp(hero.Level, 1, kHighestPeerLevel);
        hero.Enhance = std::clamp(hero.Enhance, 0, kHighestPeerLevel);
        // The limit is asked for last, of a hero whose flag, level and enhancement are already
        // corrected.
        hero.Transcend = std::clamp(hero.Transcend, 0, RulesOf(hero).MaxTranscend());
    }
    for (auto* list : {&profile.labBattleBuffs, &profile.labLegendBuffs, &profile.labCampBuffs}) {
        // Research may stand at level 0, whereas a hero's level starts at 1.
        for (LabUserBuffInfo& research : *list) research.BuffLv = std::clamp(research.BuffLv, 0, kHighestPeerLevel);
    }
}

}  // namespace

std::optional<PvPUserInfo> AcceptOpponent(const ServerUserInfo_DB& record) {
    // The check has to come before KeepWithinRules, which reads the evolved form from ids that
    // IsPlayable has matched with the tables. ProfileCheck is built anew on each call and copies
    // the table ids, so call this on the main thread.
    if (!ProfileCheck().IsPlayable(record) || IsOwnId(record.platformUserId)) return std::nullopt;
    std::optional<PvPUserInfo> profile = MyServerDB::ConvertPvPUserInfoFromDB(record);
    if (profile) KeepWithinRules(*profile);
    return profile;
}

// As the match preview counts an opponent's team, with its own research, team and camp.
int TeamPowerOf(const ServerUserInfo_DB& record, Pieces pieces) {
    std::vector<GD_Char> heroes;
    for (const GD_Char_DB& wire : record.charList) {
        GD_Char& hero = heroes.emplace_back(NewHero(wire.CharId, {}));
        // The team lookup below finds heroes by objectId, so it must be the record's own and not
        // what NewHero left there.
        hero.objectId = wire.objectId;
        hero.Level = wire.Level;
        hero.IsEvolve = wire.IsEvolve;
        hero.Enhance = wire.Enhance;
        hero.Transcend = wire.Transcend;
        const CharInfo* row = CharTable::instance->FindCharInfo(wire.CharId);
        if (pieces == Pieces::top && row) {
            // Grades count from 1 and the list from 0: grade 3 reads entry 2.
            const int top = CommonTable::instance->PieceMaxLvGrade.at(row->Grade - 1);
            for (int* level :
                 {&hero.PieceAtkLv, &hero.PieceHpLv, &hero.PiecePhyDefLv, &hero.PieceMagDefLv, &hero.PieceExploreLv}) {
                *level = top;
            }
        }
    }
    const auto research = [](const std::vector<LabBuffInfo_DB>& owned) {
        std::vector<LabUserBuffInfo> known;
        for (const LabBuffInfo_DB& wire : owned) {
            if (const LabBuffInfo* row = LabBuffTable::instance->FindLabBuff(wire.BuffId)) {
                known.push_back({*row, wire.BuffLv});
            }
        }
        return known;
    };
    const std::vector<LabUserBuffInfo> battle = research(record.labBattleBuffs),
                                       legend = research(record.labLegendBuffs);
    const AllyBuffInfo team = GameMaster::TeamBuffsOf(
        record.platformUserId, BuffTeamType::PvPTeam, record.pvpTeam, [&heroes](const std::string& objectId) {
            return ListHelper::OrEmpty(ListHelper::FindBy(heroes, &GD_Char::objectId, objectId));
        });
    // Holds pointers to the three locals above, which must stay alive and in place until the last
    // GetBattleCharStat below.
    const StatSources sources{.battleResearch = &battle, .legendResearch = &legend, .team = &team};

    std::vector<int> powers;
    // Each hero in charList counts towards the mean; pvpTeam only decides the team bonuses.
    for (const GD_Char& hero : heroes) {
        const CharInfo* row = CharTable::instance->FindCharInfo(hero.CharId);
        // A hero without a row or without attack speed is left out of the list altogether, so it
        // does not pull the mean down as a zero would.
        if (!row || row->AtkSpeed == 0) continue;
        const CharStat stat = StatUtils::GetBattleCharStat(StatUseType::CharDetails, sources, *row, hero);
        powers.push_back(PowerOf(CampUpgradeTable::instance->AddCampCharBuff(stat, record.campUpgradeCount)));
    }
    return MeanPower(powers);
}

int FiledTeamPowerOf(const ServerUserInfo_DB& record) {
    const int least = TeamPowerOf(record, Pieces::none);
    // std::clamp requires an upper bound that is not below the lower one, hence the inner max.
    // With bounds of 900 and 1500, a claim of 5000 becomes 1500 and one of 100 becomes 900.
    return std::clamp(record.pvpTeamPower, least, std::max(least, TeamPowerOf(record, Pieces::top)));
}

std::string DisplayName(std::string_view userName) {
    std::string shown;
    std::size_t letters = 0;
    for (const unsigned char byte : userName) {
        // In UTF-8 the bytes that continue a letter have the form 10xxxxxx, so each letter is
        // counted at its first byte. The loop stops at the first byte of letter 41, which keeps
        // letter 40 whole.
        const bool beginsLetter = (byte & 0xC0) != 0x80;
        if (beginsLetter && ++letters > kLongestName) break;
        // Control characters below the space, line breaks among them, turn into spaces. The byte
        // has to be unsigned for this: as a signed char, 0xC3 would be negative and every accented
        // letter would be blanked.
        shown += byte < ' ' ? ' ' : static_cast<char>(byte);
    }
    return shown;
}

std::optional<PvPCapsuleInfo> DrawPvPCapsule(const PvPChannelInfo& channel, bool isStrongerTeam) {
    // The first draw picks the kind by the channel's rates. Gold and gems then take an amount from
    // the range for a stronger or a weaker team; any other kind goes on to a second draw, for the
    // chest's grade.
    const auto kind = static_cast<PvPCapsuleKind>(CommonData::GetRandomGrade(channel.CapsuleRewardOpenRate, 0));
    if (kind == PvPCapsuleKind::Gold) {
        const int gold = isStrongerTeam
                             ? Random::Range(channel.MinPowerHighCapsuleGetGlod, channel.MaxPowerHighCapsuleGetGlod)
                             : Random::Range(channel.MinPowerLowCapsuleGetGlod, channel.MaxPowerLowCapsuleGetGlod);
        return PvPCapsuleInfo{RewardType::Gold, gold, channel.CapsuleType};
    }
    if (kind == PvPCapsuleKind::Gems) {
        const int gems = isStrongerTeam
                             ? Random::Range(channel.MinPowerHighCapsuleGetCash, channel.MaxPowerHighCapsuleGetCash)
                             : Random::Range(channel.MinPowerLowCapsuleGetCash, channel.MaxPowerLowCapsuleGetCash);
        return PvPCapsuleInfo{RewardType::Cash, gems, channel.CapsuleType};
    }
    const int grade = CommonData::GetRandomGrade(
        isStrongerTeam ? channel.PowerHighCapsuleGetChest : channel.PowerLowCapsuleGetChest, 0);
    if (grade >= std::ssize(kPvPCapsuleChests)) return std::nullopt;
    return PvPCapsuleInfo{kPvPCapsuleChests[grade], 1, channel.CapsuleType};
}

double FirstDetailValue(const LabUserBuffInfo& research) {
    const LabBuffDetailsInfo& detail = research.LabBuff.LabBuffDetailsInfoList.at(0);
    // Level 1 gives the initial value alone. With an initial value of 5 and an increase of 2,
    // level 4 gives 5 + 2 * 3 = 11.
    return detail.InitBuffValue + detail.IncBuffValue * (research.BuffLv - 1.0);
}

std::string ResearchValueText(const LabUserBuffInfo& research) {
    constexpr float kLeastFraction = 0.0001f;
    const LabBuffDetailsInfo& detail = research.LabBuff.LabBuffDetailsInfoList.at(0);
    const float value = static_cast<float>(detail.InitBuffValue) +
                        static_cast<float>(detail.IncBuffValue) * (static_cast<float>(research.BuffLv) - 1);
    // A value whose fraction is below 0.0001 gets no fixed decimals, so small rounding errors of
    // float do not add ".00". A value of 12.5 is shown as 12.50.
    return ToText(value, std::fmod(value, 1.0f) >= kLeastFraction ? "f2" : "") + CheckValueType(detail.BuffType);
}

}  // namespace velmora
