#include "tables/rows/lab_buff_info.h"

#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kResearchDetails = 3;
constexpr int kCampDetails = 5;

LabBuffDetailsInfo ReadLabBuffDetails(const TableRow& slot) {
    return {
        .BuffType = slot["BuffType"],
        .BuffTarget = slot["BuffTarget"],
        .InitBuffValue = slot["InitBuffValue"],
        .IncBuffValue = slot["IncBuffValue"],
    };
}

LabBuffInfo ReadLabBuff(const TableRow& row) {
    return {
        .BuffId = row["BuffId"],
        .BuffCat = row["BuffCat"],
        .LegendCharId = row["LegendCharId"],
        .LegendGetList = row["LegendGet"],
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
    return sheet.MapRows(ReadLabBuff, "BuffId");
}

std::vector<CampUpgradeInfo> ReadCampUpgradeRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadCampUpgrade, "CampId");
}

}  // namespace velmora
