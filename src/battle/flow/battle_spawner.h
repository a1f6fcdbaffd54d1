// Prepares the fighters' pools and puts fighters on the field: the camps, a wave's groups and boss, and summoned
// heroes. Each waits in a routine of its own until its template is pooled.
#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace velmora {

struct GD_Char;
struct PvPUserInfo;
struct WaveInfo;

namespace BattleSpawner {

/// Runs a routine that loads or spawns for the battle, so that StopAll ends it.
void Run(Routine routine);
void StopAll();

/// The camp and the hero team.
void PrepareOwnSide();
void PrepareWave(const WaveInfo& wave);
void PrepareOpponent(const PvPUserInfo& opponent);

/// The camp of a player: the own one, or the PvP opponent's.
void SpawnPlayerCamp(bool isUnit, const std::string& userId, int level);
/// The wave's camp, its groups, each at its time, and its boss.
void StageSpawnEnemyTeam(const WaveInfo& wave);
/// A hero of the player or of the PvP opponent, on its lane.
void Summon(bool isUnit, const GD_Char& hero);

}  // namespace BattleSpawner
}  // namespace velmora
