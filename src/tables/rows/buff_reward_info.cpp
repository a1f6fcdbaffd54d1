/*
 * Turns the rows of a sheet into buff rewards in the sheet's order, leaving some groups out, so a
 * position in the result is no row number.
 */
#include "tables/rows/buff_reward_info.h"

#include "tables/file/table_sheet.h"

namespace velmora {

std::vector<BuffRewardInfo> ReadBuffRewardRows(const TableSheet& sheet) {
    std::vector<BuffRewardInfo> rewards;
    for (const TableRow& row : sheet.Rows()) {
        // Read before the other cells, so a skipped row has none of them converted.
        const BuffGroup group = row.At(3);
        if (group == BuffGroup::Cash || group == BuffGroup::Honor) continue;
        rewards.push_back({
            .BuffRewardId = row.At(0),
            .LocalizationId = row.At(1),
            .BuffImg = row.At(2),
            .BuffGroup = group,
            .BuffType = row.At(4),
            .Duration = row.At(5),
            .LimitedCount = row.At(6),
            .Value = row.At(7),
            .BuffValueType = row.At(8),
            .ValueSort = row.At(9),
            .SendTargetType = row.At(10),
            .TableIndex = static_cast<int>(row.Line()),
        });
    }
    return rewards;
}

}  // namespace velmora
