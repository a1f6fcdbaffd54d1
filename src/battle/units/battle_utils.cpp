/*
 * Deals lanes in turn from a shuffled list, stepping before it reads.
 */
#include "battle/units/battle_utils.h"

#include "core/list_helper.h"

namespace velmora {

void BattleUtils::ShuffleCharLane() {
    ListHelper::Shuffle(_laneList);
}

int BattleUtils::GetRandomCharLane() {
    _lanePos = (_lanePos + 1) % kLaneCount;
    return _laneList[_lanePos];
}

}  // namespace velmora
