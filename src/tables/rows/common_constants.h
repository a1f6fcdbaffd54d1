// The values of the constants table, as plain fields named like their keys. Those that play reads are listed in
// constants.inc; those that nothing reads, in constants_unread.inc, are loaded and judged but are no fields, so that a
// reader of one does not build until the key moves to constants.inc, where the load judges its reach and range.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/reflect.h"
#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(PvPGroup, None, Bronze, Silver, Gold, Platinum, Challenger, Master, Legend);

/// What some lists hold one element for, which play reads by position.
inline constexpr int kHeroGrades = 6;
inline constexpr int kCapsuleGrades = 4;  ///< Normal, Rare, SRare and URare.
inline constexpr int kSpeedClasses = 5;
inline constexpr int kAdCashBonuses = 4;  ///< The rows of the ad-gem popup.
inline constexpr int kTeamSlots = 8;      ///< The slots of a hero team.
inline constexpr int kTopTranscend = 3;   ///< The transcendences of an evolved hero.
/// What an opened capsule gives, by the bucket of CapsuleRewardOpenRate.
inline constexpr RewardType kCapsuleContents[] = {RewardType::Gold, RewardType::Cash, RewardType::CharId};

struct CommonConstants {
#define VELMORA_CONSTANT(Kind, name) Kind name{};
#include "tables/rows/constants.inc"
#undef VELMORA_CONSTANT

    /// The keys DungeonBossRewardGetRateLv1 to Lv20, in the order of their rows.
    std::vector<std::vector<int>> DungeonBossRewardGetRateLvList;

    /// The line of each key's row, the header being line 0, so that a rule across tables can name it.
    std::unordered_map<std::string_view, std::size_t> lineOfKey;
};

/// A list of the constants by hero grade, and its key.
struct GradeList {
    std::string_view key;
    std::vector<int> CommonConstants::* list;
};

/// The level caps of a hero's forms, by grade: before it evolves, evolved, and transcended once, twice and three
/// times. No form may cap a hero below the form before it.
inline constexpr std::array<GradeList, 2 + kTopTranscend> kLevelCapsOfForms = {{
    {"CharMaxLvGrade", &CommonConstants::CharMaxLvGrade},
    {"EvolveMaxLvGrade", &CommonConstants::EvolveMaxLvGrade},
    {"TranscendMaxLvGrade1", &CommonConstants::TranscendMaxLvGrade1},
    {"TranscendMaxLvGrade2", &CommonConstants::TranscendMaxLvGrade2},
    {"TranscendMaxLvGrade3", &CommonConstants::TranscendMaxLvGrade3},
}};

/// The enhancement, by grade, that evolving asks for, and then each transcendence from the one before. A hero must be
/// able to reach each that its grade can take, within CharMaxEnhanceGrade.
inline constexpr std::array<GradeList, 1 + kTopTranscend> kEnhancementsAskedFor = {{
    {"EvolveEnhanceGrade", &CommonConstants::EvolveEnhanceGrade},
    {"TranscendEnhanceGrade1", &CommonConstants::TranscendEnhanceGrade1},
    {"TranscendEnhanceGrade2", &CommonConstants::TranscendEnhanceGrade2},
    {"TranscendEnhanceGrade3", &CommonConstants::TranscendEnhanceGrade3},
}};

/// Every key must have one row, but the boss reward rates, which append. A row with an unknown name is skipped. Each
/// check judges the value as it is stored, which is what play reads: a number must lie in its key's range, a list that
/// play reads by position must reach as far as its readers do, a table of percents must fit its buckets, a list that
/// play walks in order must rise, a range must not end before it begins, each step of a hero's growth must be within
/// reach, the start team must name each hero once, and an id must name a row of its table.
CommonConstants ReadConstants(const TableSheet& sheet);

/// The heroes of a new player, in slot order: StartChar without its empty slots.
std::vector<std::string> StartingHeroIds(const CommonConstants& constants);

}  // namespace velmora
