// The rows of the laboratory's research and of the camp's steps. A profile keeps a copy of each research it owns.
#pragma once

#include <string>
#include <vector>

#include "engine/base/reflect.h"
#include "tables/rows/buff_info.h"
#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(BuffCat, None, Puzzle, Battle, Spell, Legend, Camp);

/// The categories of research that the laboratory and the hero screen's legends offer. Nothing shows another, and
/// nothing reads the research of another.
inline constexpr BuffCat kLaboratoryCategories[] = {BuffCat::Battle, BuffCat::Spell, BuffCat::Legend, BuffCat::Camp};
/// What a research's level-up is paid in. The purse takes nothing for any other type, so such a level would be free.
inline constexpr PurchaseType kResearchCurrencies[] = {PurchaseType::Gold, PurchaseType::Cash};

struct LabBuffDetailsInfo {
    velmora::BuffType BuffType{};
    TargetType BuffTarget{};
    double InitBuffValue = 0;  ///< At level 1.
    double IncBuffValue = 0;   ///< Added by each further level.

    VELMORA_RECORD(BuffType, BuffTarget, InitBuffValue, IncBuffValue);
};

/// The unit of a research's value, by the type of its detail: a time in seconds, a plain amount, or else a percent.
/// The laboratory, the legends and the PvP detail all show a value with it.
enum class ResearchUnit { Percent, Seconds, Plain };
ResearchUnit UnitOf(BuffType type);

struct LabBuffInfo {
    std::string BuffId;
    velmora::BuffCat BuffCat{};
    std::string LegendCharId;
    std::vector<std::string> LegendGetList;  ///< The heroes to own before the legend can be had.
    int AdUpgrade = 0;
    int InitGrade = 0;  ///< No column fills it.
    int MaxUpgrade = 0;
    velmora::PurchaseType PurchaseType{};
    float InitUse = 0;  ///< A level-up from level L costs InitUse + IncUse * L.
    float IncUse = 0;
    std::vector<LabBuffDetailsInfo> LabBuffDetailsInfoList;  ///< Always three.

    VELMORA_RECORD(BuffId, BuffCat, LegendCharId, LegendGetList, AdUpgrade, InitGrade, MaxUpgrade, PurchaseType,
                   InitUse, IncUse, LabBuffDetailsInfoList);
};

using CampUpgradeDetailsInfo = BuffInfo;

/// The camp's steps, by the place of their rows: row k is step k + 1, and of its details the (k + 1)-th counts, a
/// percent that the step adds as a gain.
enum class CampStep : std::size_t { CampAtk, CampHp, EnemySlow, Poison, HeroAtk, Count };
inline constexpr std::size_t kCampSteps = static_cast<std::size_t>(CampStep::Count);

struct CampUpgradeInfo {
    std::string CampId;
    int Step = 0;                                                    ///< From 1.
    int LabBuffUpgrade = 0;                                          ///< The camp upgrade count that reaches the step.
    std::vector<CampUpgradeDetailsInfo> CampUpgradeDetailsInfoList;  ///< One for each step; step n uses the nth.
};

std::vector<LabBuffInfo> ReadLabBuffRows(const TableSheet& sheet);
std::vector<CampUpgradeInfo> ReadCampUpgradeRows(const TableSheet& sheet);

}  // namespace velmora
