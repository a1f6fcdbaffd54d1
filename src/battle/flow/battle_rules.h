// The rules of loading, spawning and cooldowns that need no scene.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "battle/units/battle_type.h"

namespace velmora {

struct PvPUserInfo;

/// Lets a load rest once in each hundred of stage numbers, and only after a hundred more wins than losses.
class ResourceResetRule {
public:
    void CountResult(bool isWin) { _stageClimbCount += isWin ? 1 : -1; }
    /// Answering true starts the count again.
    bool IsNeedResetResources(int stage);

private:
    int _stageClimbCount = 0;
    int _previousQuotientStage = 0;
};

/// These stages open with a longer pause and a slower fade.
bool IsNeedMoreTimeStage(int stage);

/// How long an enemy group waits before it looks at its start time again, and between two of its units.
float SpawnCheckWait(float battleSpeed);
float SpawnIntervalWait(float interval, float battleSpeed);

/// The share of a cooldown bar that passes in a second at speed 1.
float CooldownRate(double seconds);

/// One ladder of prices for all spells: each cast climbs a step, and the last step stays. Throws for an empty ladder.
int SpellPrice(std::span<const int> ladder, int castCount);

/// Blanks each slot of the opponent's team that has no record, or whose character this version does not know.
void BlankUnknownHeroes(PvPUserInfo& opponent, const std::function<bool(const std::string& charId)>& isKnown);

}  // namespace velmora
