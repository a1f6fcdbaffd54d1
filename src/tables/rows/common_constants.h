// The values of the constants table, as plain fields named like their keys. They are listed in constants.inc.
#pragma once

#include <string>
#include <vector>

#include "engine/base/reflect.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(PvPGroup, None, Bronze, Silver, Gold, Platinum, Challenger, Master, Legend);

struct CommonConstants {
#define VELMORA_CONSTANT(Kind, name) Kind name{};
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT

    /// The keys DungeonBossRewardGetRateLv1 to Lv20, in the order of their rows.
    std::vector<std::vector<int>> DungeonBossRewardGetRateLvList;
};

/// A key without a row stays 0 or empty, a later row wins, and a row with an unknown name is skipped.
CommonConstants ReadConstants(const TableSheet& sheet);

}  // namespace velmora
