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
inline constexpr int kTeamSlots = 8;      ///< The slots of a hero team.

struct CommonConstants {
#define VELMORA_CONSTANT(Kind, name) Kind name{};
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT

    /// The keys DungeonBossRewardGetRateLv1 to Lv20, in the order of their rows.
    std::vector<std::vector<int>> DungeonBossRewardGetRateLvList;
};

/// Every key must have one row, but the boss reward rates, which append. A row with an unknown name is skipped. Each
/// check judges the value as it is stored, which is what play reads: a number must lie in its key's range, a list that
/// play reads by position must reach as far as its readers do, a table of percents must fit its buckets, and an id must
/// name a row of its table.
CommonConstants ReadConstants(const TableSheet& sheet);

/// The heroes of a new player, in slot order: StartChar without its empty slots.
std::vector<std::string> StartingHeroIds(const CommonConstants& constants);

}  // namespace velmora
