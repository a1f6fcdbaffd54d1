// All that the fighters tell or ask the rest of the battle: its flow, its cameras, the minimap and the board.
// Any screen may be absent, and is then not told.
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "player/ally_buff_info.h"
#include "tables/rows/char_enums.h"

namespace velmora {
class CharBase;
class Node;
struct BattleStasInfo;
}  // namespace velmora

namespace velmora::BattleLinks {

bool IsInFreeze();
float MinBottomLanePosY();
/// The percent of attack that the board has gathered.
double PuzzleAddAtk();
const AllyBuffInfo& TeamBuffs(std::string_view userId, BuffTeamType team);

Ref<Node> SpawnIceBlock(Vec3 pos, Ref<Node> parent, CharSize size, int order);
void DespawnIceBlock(Ref<Node> block);

void AddToMiniMap(Ref<CharBase> fighter);
void RemoveFromMiniMap(Ref<CharBase> fighter);
void ShowClash(Ref<CharBase> fighter);
void ShowBossHp(double current, double total);
void HideBossBanner();

void OnUnitLeavesSide(Ref<CharBase> fighter);
void OnFighterDies(Ref<CharBase> fighter);
void HandOverStatistics(const BattleStasInfo& statistics);
/// A camp starts to fall, which ends the fighting unless another wave follows.
void OnCampFalls(bool isUnit);
/// It has fallen: the next wave is loaded, or the battle's result shown.
void OnCampHasFallen(bool isUnit);

}  // namespace velmora::BattleLinks
