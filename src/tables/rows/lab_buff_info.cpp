#include "tables/rows/lab_buff_info.h"

#include "tables/file/table_sheet.h"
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

LabBuffInfo ReadLabBuff(const TableRow& row) {
    return {
        .BuffId = row["BuffId"],
        .BuffCat = row["BuffCat"],
        .LegendCharId = ReadHero(row["LegendCharId"]),
        .LegendGetList = ReadHeroes(row["LegendGet"]),
        .AdUpgrade = row["AdUpgrade"],
        .MaxUpgrade = row["MaxUpgrade"],
        .PurchaseType = row["PurchaseType"],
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

}  // namespace

std::vector<LabBuffInfo> ReadLabBuffRows(const TableSheet& sheet) {
    sheet.Bound(kResearchRanges);
    return sheet.MapRows(ReadLabBuff, "BuffId");
}

std::vector<CampUpgradeInfo> ReadCampUpgradeRows(const TableSheet& sheet) {
    sheet.Bound(kCampRanges);
    return sheet.MapRows(ReadCampUpgrade, "CampId");
}

}  // namespace velmora
