/*
 * Plays one turn of the opponent at a time: adds income, pays for the hero in the current slot,
 * then moves on. Both the mana and the slot carry over between turns.
 */
#include "puzzle/pvp_opponent.h"

#include <algorithm>

#include "core/my_strings.h"
#include "online/pvp_user_info.h"

namespace velmora {

OpponentTurn PvPOpponent::TakeTurn(const PvPUserInfo& opponent, float& mana, int income, const CostOf& costOf) {
    if (opponent.pvpTeam.empty()) return {.isStalled = true};
    mana += income;

    OpponentTurn turn;
    if (const std::string& objectId = opponent.pvpTeam[_slot]; objectId != MyStrings::Blank) {
        const auto hero = std::ranges::find(opponent.charList, objectId, &GD_Char::objectId);
        if (hero == opponent.charList.end()) return {.isStalled = true};
        const int cost = costOf(*hero);
        // The slot stays put, so the next turn tries the same hero with the mana saved so far.
        if (mana < cost) return turn;
        mana -= cost;
        // Points into opponent.charList, so it is valid only while that record lives unchanged.
        turn.summon = &*hero;
    }
    _slot = (_slot + 1) % opponent.pvpTeam.size();
    return turn;
}

double CampCoolTimeResearch(const PvPUserInfo& opponent) {
    for (const LabUserBuffInfo& research : opponent.labCampBuffs) {
        const std::vector<LabBuffDetailsInfo>& details = research.LabBuff.LabBuffDetailsInfoList;
        if (research.LabBuff.BuffId != "camp_cooltime" || details.empty()) continue;
        // Level 1 gives the initial value alone: 2 with a step of 0.5 gives 3 at level 3.
        return details.front().InitBuffValue + details.front().IncBuffValue * (research.BuffLv - 1);
    }
    return 0;
}

}  // namespace velmora
