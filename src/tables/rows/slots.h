// Readers of the column families that several tables share. Each takes a view of one slot of a row.
#pragma once

#include "tables/file/table_sheet.h"
#include "tables/rows/buff_info.h"
#include "tables/rows/reward.h"

namespace velmora {

inline BuffInfo ReadBuff(const TableRow& slot) {
    return {.BuffType = slot["BuffType"], .BuffTarget = slot["BuffTarget"], .BuffValue = slot["BuffValue"]};
}

inline RewardListItem ReadReward(const TableRow& slot) {
    return {.RewardType = slot["RewardType"], .RewardValue = slot["RewardValue"]};
}

/// An amount, or for RewardType::CharId the hero given. Gold (before the best-stage scale), gems and chests are counted
/// out, so their amount is a whole number.
inline std::string ReadRewardValue(const TableCell& cell, RewardType type) {
    using enum RewardType;
    if (type == CharId) return cell.Names(Referent::Hero);
    if (IsGrantedAmount(type)) {
        static constexpr ColumnRange kAmount{"RewardValue", 0, 1'000'000};
        cell.RequireWithin(kAmount, "an amount", cell.As<int>());
    }
    return cell.As<std::string>();
}

inline RewardListItemExpansion ReadCountedReward(const TableRow& slot) {
    const RewardType type = slot["RewardType"];
    return {.RewardType = type,
            .RewardValue = ReadRewardValue(slot["RewardValue"], type),
            .RewardCount = slot["RewardCount"]};
}

}  // namespace velmora
