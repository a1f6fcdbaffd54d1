/*
 * Spaces a side's lanes evenly upward from the first one on load, and hands out their world
 * positions by index.
 */
#include "battle/flow/stage_castle.h"

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(StageCastle, castlePivotTr, laneTrArray, laneYDistance);

void StageCastle::OnLoad() {
    for (std::size_t lane = 1; lane < laneTrArray.size(); ++lane) {
        // With lane 0 at y 2 and a distance of 1, lane 3 lies at 5.
        laneTrArray[lane]->SetLocalY(laneTrArray[0]->LocalPosition().y + laneYDistance * static_cast<float>(lane));
    }
}

Vec3 StageCastle::LanePosition(int index) const {
    if (index < 0 || index >= std::ssize(laneTrArray)) {
        // The index counts from zero, the message from one: index 4 is reported as lane 5.
        throw Error(GetNode().name + " has no lane " + std::to_string(index + 1));
    }
    return laneTrArray[index]->Position();
}

}  // namespace velmora
