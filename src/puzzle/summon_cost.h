// What a hero costs to summon: the row's mana, less the percent that the team and the hero's own buffs take off.
#pragma once

namespace velmora {

struct AllyBuffInfo;
struct CharInfo;
struct GD_Char;

/// Negative when `maxPercent` lets the reduction pass 100.
int SummonCost(const GD_Char& hero, const CharInfo& row, const AllyBuffInfo& team, double maxPercent);
/// The same with the player's stage team and the constants table's cap.
int SummonCost(const GD_Char& hero, const CharInfo& row);

}  // namespace velmora
