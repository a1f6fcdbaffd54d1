/*
 * Works out what the buffs that act on the player as a whole do to a value. SharesOf gathers
 * percentages by source from the team and from the ally buffs, Summed adds and caps them, and
 * Applied turns the percentage into the final value. GetTotalStat puts the memo in front of this,
 * while the detail methods calculate anew on each call.
 */
#include "battle/units/buff_utils.h"

#include "app/game_master.h"
#include "battle/units/buff_cache_manager.h"
#include "battle/units/buff_sums.h"
#include "battle/units/stat_utils.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Limits from above only: with a table limit of 50, 70 becomes 50 and 30 stays 30. Types without a
// limit pass unchanged.
double Capped(BuffType buffType, double percent) {
    const CommonConstants& table = *CommonTable::instance;
    switch (buffType) {
        case BuffType::RebirthStartFloor: return std::min<double>(percent, table.MaxRebirthStartFloor);
        case BuffType::OfflineSpeed: return std::min<double>(percent, table.MaxOfflineSpeed);
        case BuffType::GameSpeed: return std::min<double>(percent, table.MaxGameSpeed);
        case BuffType::UserSkillTime: return std::min<double>(percent, table.MaxUserSkillTime);
        default: return percent;
    }
}

// Each type has its own rule for the percentage; by default it is added on top, so 200 at 15
// percent becomes 230.
double Applied(BuffType buffType, double value, double percent) {
    using enum BuffType;
    switch (buffType) {
        // Times and costs are divided, so a growing bonus never brings them to zero: 100 at 100
        // percent is 100 / 2 = 50, and at 300 percent it is 25.
        case CharInterval:
        case RegenTime:
        case QuestOpenGold:
        case QuestCompleteTime:
        case QuestLvUpGold:
        case DungeonCompleteTime:
        case CharLvUpGold:
        case UserSkillTime:
        case DungeonCompleteTimePlus:
        case QuestCompleteTimePlus:
        case PvPTicketChargeTimePlus:
        case RaidTicketChargeTimePlus: return value / (1 + percent * 0.01);
        // Here the result is the share itself: 200 at 25 percent gives 50, and no buff at all
        // gives 0.
        case RebirthStartFloor:
        case RebirthStartFloorPlus: return value * percent * 0.01;
        // The buff is a plain amount, not a percentage: 3 with a buff of 2 gives 5.
        case StageJump: return value + percent;
        // The discount is rounded down before it is taken off: 99 at 10 percent loses 9, not 9.9,
        // and costs 90.
        case QuestAutoCashDiscountPlus: return value - std::floor(value * percent * 0.01);
        default: return value + value * percent * 0.01;
    }
}

// The cap falls on the sum, not on the single shares, so the shares shown may add up to more than
// buffTotal.
TotalBuffStatDetails Summed(TotalBuffStatDetails shares, double value, BuffType buffType) {
    shares.buffTotal =
        Capped(buffType, shares.evolveTranscendBuffStat + shares.lvSkillBuffStat + shares.equipSetBuffStat);
    shares.total = Applied(buffType, value, shares.buffTotal);
    return shares;
}

/// Empty slots, and heroes without a record or a row, give nothing.
TotalBuffStatDetails SharesOf(const std::vector<std::string>& team, BuffTeamType teamType, BuffType buffType) {
    TotalBuffStatDetails shares;
    for (const std::string& objectId : team) {
        const GD_Char hero = GameData::instance->GetGDCharFromObjectId(objectId);
        const CharInfo* row = CharTable::instance->FindCharInfo(hero.CharId);
        if (!row) continue;
        shares.evolveTranscendBuffStat += BuffUtils::GetEvolveAbilityBuffStat(buffType, hero, *row) +
                                          BuffUtils::GetTranscendBuffStat(buffType, hero, *row);
        shares.lvSkillBuffStat += BuffUtils::GetLvSkillBuffStat(buffType, hero, *row);
    }
    // Without a game master there are no ally buffs to add, and the equipment share, which comes
    // from them alone, stays empty.
    if (!GameMaster::instance) return shares;

    const AllyBuffInfo& lent = GameMaster::instance->GetAllyBuffInfo(GameData::instance->userInfo.UserId, teamType);
    const auto share = [buffType](const auto& buffs) {
        return BuffUtils::GetAllyBuffStatWithBuffInfoList(buffType, buffs);
    };
    shares.evolveTranscendBuffStat += share(lent.evolveBuffInfoList) + share(lent.transcendBuffInfoList);
    shares.equipSetBuffStat = share(lent.equipSetBuffInfoList);
    // Level skills from the ally buffs count for the stage team alone; the other lists count for
    // each team type.
    if (teamType == BuffTeamType::StageTeam) shares.lvSkillBuffStat += share(lent.lvSkillBuffInfoList);
    return shares;
}

}  // namespace

// Any other team type leaves the list empty, so its totals rest on the ally buffs alone.
TotalBuffStatDetails BuffUtils::GetTotalStatDetails(BuffTeamType buffTeamType, double orgValue, BuffType buffType) {
    std::vector<std::string> team;
    if (buffTeamType == BuffTeamType::StageTeam) team = GameData::instance->GetCurrentTeamExceptNone();
    return Summed(SharesOf(team, buffTeamType, buffType), orgValue, buffType);
}

TotalBuffStatDetails BuffUtils::GetTotalStatDetails(const std::vector<std::string>& tempTeam, double orgValue,
                                                    BuffType buffType, BuffTeamType buffTeamType) {
    TotalBuffStatDetails shares = SharesOf(tempTeam, buffTeamType, buffType);
    // Cleared before the sum, so that level skills of a trial team count neither towards the total
    // nor towards the cap.
    shares.lvSkillBuffStat = 0;
    return Summed(shares, orgValue, buffType);
}

// With no shares the percentage is 0: the rebirth floors come to 0, and the other rules hand back
// orgValue.
TotalBuffStatDetails BuffUtils::GetTotalStatDetailsExceptUnit(double orgValue, BuffType buffType) {
    return Summed({}, orgValue, buffType);
}

double BuffUtils::GetTotalStat(BuffTeamType buffTeamType, double orgValue, BuffType buffType) {
    // Dungeon material skips the memo both ways and is worked out on each call, as is everything
    // while no cache manager exists.
    const Ref<BuffCacheManager> memo = buffType == BuffType::DungeonMaterial ? nullptr : BuffCacheManager::instance;
    double total = 0;
    if (memo && memo->BuffUtils_GetTotalStat(buffTeamType, orgValue, buffType, total)) return total;
    total = GetTotalStatDetails(buffTeamType, orgValue, buffType).total;
    if (memo) memo->BuffUtils_Add_GetTotalStat(buffTeamType, orgValue, buffType, total);
    return total;
}

// Abilities depend on the table row alone, so the hero's own record plays no part.
double BuffUtils::GetEvolveAbilityBuffStat(BuffType buffType, const GD_Char&, const CharInfo& charInfo) {
    return GetAllyBuffStatWithBuffInfoList(buffType, charInfo.AbilityBuffInfoList);
}

double BuffUtils::GetTranscendBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    return GetAllyBuffStatWithBuffInfoList(buffType, StatUtils::TranscendBuffs(gd_char, charInfo));
}

double BuffUtils::GetLvSkillBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    return GetAllyBuffStatWithBuffInfoList(buffType, StatUtils::UnlockedLvSkills(gd_char, charInfo));
}

// Buffs aimed at fighters are left out. An empty list gives 0.
double BuffUtils::GetAllyBuffStatWithBuffInfoList(BuffType buffType, const std::vector<BuffInfo>& buffs) {
    return SumOfBuffs(buffs, buffType, StatUtils::IsOnlyUserTarget);
}

}  // namespace velmora
