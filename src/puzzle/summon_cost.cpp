/*
 * Sums the buffs of one type as a percentage and takes it off the row's mana. The short overload
 * looks up the team and the cap, then hands over to the long one.
 */
#include "puzzle/summon_cost.h"

#include <algorithm>

#include "app/game_master.h"
#include "player/ally_buff_info.h"
#include "player/game_data.h"
#include "puzzle/match_yields.h"
#include "tables/common_table.h"
#include "tables/rows/char_info.h"

namespace velmora {

int SummonCost(const GD_Char& hero, const CharInfo& row, const AllyBuffInfo& team, double maxPercent) {
    constexpr BuffType kCheaper = BuffType::CharMp;
    double percent = SumBuffs(team.evolveBuffInfoList, kCheaper) + SumBuffs(team.transcendBuffInfoList, kCheaper);
    // The hero's own buffs count only once it has evolved; the team's count for every hero.
    if (hero.IsEvolve) {
        percent += SumOwnBuffs(row.AbilityBuffInfoList, kCheaper) + SumTranscendBuffs(row, hero.Transcend, kCheaper);
    }
    // Only the upper side is capped. With 40 mana, 25 percent of buffs and a cap of 20, the cost
    // is 40 + 20 * 40 * -0.01 = 32.
    return ToInt(row.MP + std::min(percent, maxPercent) * row.MP * -0.01);
}

int SummonCost(const GD_Char& hero, const CharInfo& row) {
    const AllyBuffInfo& team =
        GameMaster::instance->GetAllyBuffInfo(GameData::instance->userInfo.UserId, BuffTeamType::StageTeam);
    return SummonCost(hero, row, team, CommonTable::instance->MaxCharMp);
}

}  // namespace velmora
