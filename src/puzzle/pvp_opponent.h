// How the PvP opponent spends its mana. It walks its team's slots in order, one turn at a time, and waits at a hero
// until it can pay. Its heroes have no cooldown.
#pragma once

#include <cstddef>
#include <functional>

namespace velmora {

struct GD_Char;
struct PvPUserInfo;

struct OpponentTurn {
    /// Null when nobody is summoned.
    const GD_Char* summon = nullptr;
    /// The slot names a hero that the opponent lacks, so the turn brings nothing but mana.
    bool isStalled = false;
};

class PvPOpponent {
public:
    using CostOf = std::function<int(const GD_Char&)>;

    OpponentTurn TakeTurn(const PvPUserInfo& opponent, float& mana, int income, const CostOf& costOf);

private:
    std::size_t _slot = 0;
};

/// The seconds that the opponent's research takes off its camp's cooldown.
double CampCoolTimeResearch(const PvPUserInfo& opponent);

}  // namespace velmora
