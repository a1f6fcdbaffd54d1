// What one hero has done in battle.
#pragma once

#include <string>

#include "engine/base/reflect.h"

namespace velmora {

struct BattleStasInfo {
    std::string objectId;
    double deal = 0;
    double heal = 0;
    double damage = 0;  ///< Taken.
    int unitKill = 0;
    int campKill = 0;
    int dieCount = 0;
    int skillCount = 0;
    int criticalCount = 0;
    int evadeCount = 0;
    double moveDist = 0;

    // Names all eleven fields again, in the order of their declaration. A new field has to be
    // added here by hand as well, since the macro sees only the names it is given.
    VELMORA_RECORD(objectId, deal, heal, damage, unitKill, campKill, dieCount, skillCount, criticalCount, evadeCount,
                   moveDist);
};

}  // namespace velmora
