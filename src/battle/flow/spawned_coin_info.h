// One piece of money on its way to the counter.
#pragma once

#include "engine/scene/node.h"

namespace velmora {

struct SpawnedCoinInfo {
    Ref<Node> spawnedTr;
    double coinValue = 0;
};

}  // namespace velmora
