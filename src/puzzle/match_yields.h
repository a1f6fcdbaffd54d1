// What matched blocks pay. Longer lines pay more, cascades multiply the pay, and research and evolved heroes add to it.
#pragma once

#include <span>

#include "puzzle/block_grid.h"
#include "tables/rows/buff_info.h"

namespace velmora {

struct CharInfo;
struct CommonConstants;
struct LabUserBuffInfo;

/// What the player's progress adds to one kind's pay. The combo multiplies the research, but not the team.
struct YieldBonus {
    double research = 0;
    double team = 0;
};

/// The first step after a swap pays once; each cascade pays more.
int ComboFactor(const CommonConstants& table, int combo);
/// Mana, percent of attack or skill points, by the kind; 0 for damage blocks.
double MatchYield(const CommonConstants& table, PuzzleMatchInfo match, int combo, YieldBonus bonus);
/// What `count` damage blocks do to each enemy. `research` is null for a player who has none.
double PuzzleDamage(const CommonConstants& table, int count, int combo, const LabUserBuffInfo* research);
/// At speed 1.
float ManaPerSecond(const CommonConstants& table, int research, int upgrades);

/// What a hero of the team adds to the pay: nothing unless the row is an evolved form.
double HeroPuzzleBuff(const CharInfo& row, int transcend, BuffType type);
double SumBuffs(std::span<const BuffInfo> buffs, BuffType type);
/// Only those that aim at their owner.
double SumOwnBuffs(std::span<const BuffInfo> buffs, BuffType type);
double SumTranscendBuffs(const CharInfo& row, int transcend, BuffType type);

}  // namespace velmora
