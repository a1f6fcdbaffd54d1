#include "tables/rows/lab_buff_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/named_research.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kResearchDetails = 3;

// A research's price at its top level stays within 32 bits, and so does its value.
constexpr ColumnRange kResearchRanges[] = {
    {"AdUpgrade", 0, 1'000},  {"MaxUpgrade", 0, 1'000},           {"InitUse", 0, 1'000'000},
    {"IncUse", 0, 1'000'000}, {"*BuffValue*", -100'000, 100'000},
};

// The camp steps are reached by counting research levels.
constexpr ColumnRange kCampRanges[] = {
    {"Step", 1, kCampSteps},
    {"LabBuffUpgrade", 0, 1'000'000},
    {"BuffValue*", -100'000, 100'000},
};

/// What each camp step raises by its percent, in the order of the steps.
constexpr std::string_view kCampGains[] = {"the camp's attack", "the camp's hit points", "the slowing of enemies",
                                           "the poison of the camp's shot", "each hero's attack"};
static_assert(std::size(kCampGains) == kCampSteps);

/// A research gains with its level: every reader adds its value as a gain, from InitBuffValue at level 1 up by
/// IncBuffValue at each level, so that neither may be below 0, or a level bought would take away. A detail without a
/// type is never read.
double ReadGain(const TableCell& cell, BuffType type) {
    const double value = cell;
    if (value < 0 && type != BuffType::None) {
        cell.Fail(
            fmt::format("is below 0, and a research of {} gains with each level bought, from InitBuffValue up "
                        "by IncBuffValue, which a value below 0 would turn into a loss",
                        EnumName(type)));
    }
    return value;
}

LabBuffDetailsInfo ReadLabBuffDetails(const TableRow& slot) {
    const BuffType type = slot["BuffType"];
    return {
        .BuffType = type,
        .BuffTarget = slot["BuffTarget"],
        .InitBuffValue = ReadGain(slot["InitBuffValue"], type),
        .IncBuffValue = ReadGain(slot["IncBuffValue"], type),
    };
}

// "None" when the research has nothing to do with a hero.
std::string ReadHero(const TableCell& cell) {
    return cell.IsNone() ? cell.As<std::string>() : cell.Names(Referent::Hero);
}

std::vector<std::string> ReadHeroes(const TableCell& cell) {
    const auto heroes = cell.As<std::vector<std::string>>();
    if (!cell.IsNone()) {
        for (const std::string& charId : heroes) cell.Refers(Referent::Hero, charId);
    }
    return heroes;
}

BuffCat ReadCategory(const TableCell& cell) {
    const BuffCat category = cell;
    RequireHandled<BuffCat>(cell, category, kLaboratoryCategories, "the categories of research that play offers");
    return category;
}

PurchaseType ReadCurrency(const TableCell& cell) {
    const PurchaseType currency = cell;
    RequireHandled<PurchaseType>(cell, currency, kResearchCurrencies, "the currencies that research is paid in");
    return currency;
}

LabBuffInfo ReadLabBuff(const TableRow& row) {
    return {
        .BuffId = row["BuffId"],
        .BuffCat = ReadCategory(row["BuffCat"]),
        .LegendCharId = ReadHero(row["LegendCharId"]),
        .LegendGetList = ReadHeroes(row["LegendGet"]),
        .AdUpgrade = row["AdUpgrade"],
        .MaxUpgrade = row["MaxUpgrade"],
        .PurchaseType = ReadCurrency(row["PurchaseType"]),
        .InitUse = row["InitUse"],
        .IncUse = row["IncUse"],
        .LabBuffDetailsInfoList = row.MapSlots(kResearchDetails, ReadLabBuffDetails),
    };
}

CampUpgradeInfo ReadCampUpgrade(const TableRow& row) {
    return {
        .CampId = row["CampId"],
        .Step = row["Step"],
        .LabBuffUpgrade = row["LabBuffUpgrade"],
        .CampUpgradeDetailsInfoList = row.MapSlots(kCampSteps, ReadBuff),
    };
}

/// Fails unless the research that play asks for by name is a row of its category, with a detail of the type read.
void RequireNamedResearch(const TableSheet& sheet, std::span<const LabBuffInfo> rows) {
    const std::vector<TableRow> lines = sheet.Rows();
    for (const NamedResearch& named : kNamedResearch) {
        const auto row = std::ranges::find(rows, named.id, &LabBuffInfo::BuffId);
        if (row == rows.end()) {
            sheet.FailAfterRows(
                fmt::format("no row is the research \"{}\", whose {} play reads", named.id, EnumName(named.type)));
        }
        const TableRow& line = lines[row - rows.begin()];
        if (row->BuffCat != named.category) {
            line["BuffCat"].Fail(fmt::format("is not {}, among whose research play looks \"{}\" up",
                                             EnumName(named.category), named.id));
        }
        const std::vector<LabBuffDetailsInfo>& details = row->LabBuffDetailsInfoList;
        if (named.isFirstDetail && details.front().BuffType != named.type) {
            line["BuffType1"].Fail(fmt::format("is not {}, and play reads the first detail of \"{}\" as its {}",
                                               EnumName(named.type), named.id, EnumName(named.type)));
        }
        if (std::ranges::find(details, named.type, &LabBuffDetailsInfo::BuffType) == details.end()) {
            line["BuffType1"].FailHere(fmt::format("\"{}\" has no detail of the type {}, whose value play reads",
                                                   named.id, EnumName(named.type)));
        }
    }
}

/// The camp's rules take the k-th row for step k, and count the steps reached up to the first row whose threshold the
/// count has not reached, while the camp-steps screen finds a step by its `Step`. Each step adds its detail as a gain.
void RequireStepsInPlace(const TableSheet& sheet, std::span<const CampUpgradeInfo> steps) {
    const std::vector<TableRow> lines = sheet.Rows();
    for (std::size_t place = 0; place < steps.size(); ++place) {
        const int due = static_cast<int>(place) + 1;
        if (place < kCampSteps && steps[place].CampUpgradeDetailsInfoList[place].BuffValue < 0) {
            lines[place][fmt::format("BuffValue{}", due)].Fail(
                fmt::format("is below 0, and step {} raises {} by it in percent, which a value below 0 would lower",
                            due, kCampGains[place]));
        }
        if (steps[place].Step != due) {
            lines[place]["Step"].Fail(
                fmt::format("is not {}: the camp's rules take row {} for step {}", due, lines[place].Line() + 1, due));
        }
        if (place > 0 && steps[place].LabBuffUpgrade < steps[place - 1].LabBuffUpgrade) {
            lines[place]["LabBuffUpgrade"].Fail(
                fmt::format("is less than {}, the LabBuffUpgrade of step {}, and each step is reached after the one "
                            "before it",
                            steps[place - 1].LabBuffUpgrade, place));
        }
    }
}

}  // namespace

ResearchUnit UnitOf(BuffType type) {
    using enum BuffType;
    // The spells' times and cool-downs and the camp's shot, in seconds.
    constexpr BuffType kSeconds[] = {Fear,         Invincible,  CampCoolTime, MeteoDecrease, InvincibleDecrease,
                                     HealDecrease, FearDecrease};
    // Mana, yields, heroes on the field, a blast's reach and gold: amounts of their own.
    constexpr BuffType kPlain[] = {CampDamageRange, MpDecrease, PopulationUp, MpMaxUp,     MpSpeedUp,
                                   BattleGoldUp,    PuzzleMpUp, PuzzleSpUp,   PuzzleMpSpUp};
    if (std::ranges::find(kSeconds, type) != std::end(kSeconds)) return ResearchUnit::Seconds;
    if (std::ranges::find(kPlain, type) != std::end(kPlain)) return ResearchUnit::Plain;
    return ResearchUnit::Percent;
}

std::vector<LabBuffInfo> ReadLabBuffRows(const TableSheet& sheet) {
    sheet.Bound(kResearchRanges);
    std::vector<LabBuffInfo> rows = sheet.MapRows(ReadLabBuff, "BuffId");
    RequireNamedResearch(sheet, rows);
    return rows;
}

std::vector<CampUpgradeInfo> ReadCampUpgradeRows(const TableSheet& sheet) {
    sheet.Bound(kCampRanges);
    std::vector<CampUpgradeInfo> steps = sheet.MapRows(ReadCampUpgrade, "CampId");
    RequireStepsInPlace(sheet, steps);
    return steps;
}

}  // namespace velmora
