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
constexpr int kCampDetails = 5;

// A research's price at its top level stays within 32 bits, and so does its value.
constexpr ColumnRange kResearchRanges[] = {
    {"AdUpgrade", 0, 1'000},  {"MaxUpgrade", 0, 1'000},           {"InitUse", 0, 1'000'000},
    {"IncUse", 0, 1'000'000}, {"*BuffValue*", -100'000, 100'000},
};

// The camp steps are reached by counting research levels.
constexpr ColumnRange kCampRanges[] = {
    {"Step", 1, 5},
    {"LabBuffUpgrade", 0, 1'000'000},
    {"BuffValue*", -100'000, 100'000},
};

LabBuffDetailsInfo ReadLabBuffDetails(const TableRow& slot) {
    return {
        .BuffType = slot["BuffType"],
        .BuffTarget = slot["BuffTarget"],
        .InitBuffValue = slot["InitBuffValue"],
        .IncBuffValue = slot["IncBuffValue"],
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
        .CampUpgradeDetailsInfoList = row.MapSlots(kCampDetails, ReadBuff),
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
/// count has not reached, while the camp-steps screen finds a step by its `Step`.
void RequireStepsInPlace(const TableSheet& sheet, std::span<const CampUpgradeInfo> steps) {
    const std::vector<TableRow> lines = sheet.Rows();
    for (std::size_t place = 0; place < steps.size(); ++place) {
        const int due = static_cast<int>(place) + 1;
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
