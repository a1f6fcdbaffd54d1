// Anchors one side on the field: where its camp stands, and the lanes on which its fighters set out.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class StageCastle : public Component {
public:
    Ref<Node> castlePivotTr;
    /// The lowest first.
    std::vector<Ref<Node>> laneTrArray;

    /// Throws for a lane that it does not have.
    Vec3 LanePosition(int index) const;

private:
    void OnLoad() override;

    float laneYDistance = 1;
};

}  // namespace velmora
