// The values of the constants table, as plain fields named like their keys. They are listed in constants.inc.
#pragma once

#include <string>
#include <vector>

#include "engine/base/reflect.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(PvPGroup, None, Bronze, Silver, Gold, Platinum, Challenger, Master, Legend);

/// What some lists hold one element for, which play reads by position.
inline constexpr int kHeroGrades = 6;
inline constexpr int kSpeedClasses = 5;
inline constexpr int kAdCashBonuses = 4;  ///< The rows of the ad-gem popup.

struct CommonConstants {
#define VELMORA_CONSTANT(Kind, name) Kind name{};
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT

    /// The keys DungeonBossRewardGetRateLv1 to Lv20, in the order of their rows.
    std::vector<std::vector<int>> DungeonBossRewardGetRateLvList;
};

/// Every key must have one row, but the boss reward rates, which append. A row with an unknown name is skipped. A list
/// that play reads by position must reach as far as its readers do.
CommonConstants ReadConstants(const TableSheet& sheet);

}  // namespace velmora
