// Ends a battle: records and reports its result, shuts the battle screen down and opens the result screen.
// Nothing here saves; the clear screen does when it opens.
#pragma once

namespace velmora {

class BattleManager;

namespace BattleEnd {

void ClearStage(BattleManager& battle);
void FailStage(BattleManager& battle);
void FinishPvP(BattleManager& battle, bool isWin);

}  // namespace BattleEnd
}  // namespace velmora
