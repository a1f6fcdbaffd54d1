// Readers of the column families that several tables share. Each takes a view of one slot of a row.
#pragma once

#include <initializer_list>

#include "tables/file/table_sheet.h"
#include "tables/rows/buff_info.h"
#include "tables/rows/reward.h"

namespace velmora {

/// Of a slot whose type cell was read already.
inline BuffInfo ReadBuffOfType(const TableRow& slot, const TableCell& type) {
    return {.BuffType = type, .BuffTarget = slot["BuffTarget"], .BuffValue = slot["BuffValue"]};
}
inline BuffInfo ReadBuff(const TableRow& slot) {
    return ReadBuffOfType(slot, slot["BuffType"]);
}

/// An empty slot, whose type is "None", gives nothing, so it holds nothing either: a number there is still counted by
/// some reader, as a chest counts every value as copies drawn.
inline void RequireEmptySlotHoldsNothing(const TableCell& type, std::initializer_list<TableCell> amounts) {
    if (!type.IsNone()) return;
    for (const TableCell& amount : amounts) {
        if (amount.As<int>() != 0)
            amount.Fail("is in an empty slot, whose type is None and gives nothing, so it holds 0");
    }
}

inline RewardListItem ReadReward(const TableRow& slot) {
    const TableCell type = slot["RewardType"], value = slot["RewardValue"];
    RequireEmptySlotHoldsNothing(type, {value});
    return {.RewardType = type, .RewardValue = value};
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
    const TableCell typeCell = slot["RewardType"], value = slot["RewardValue"], count = slot["RewardCount"];
    RequireEmptySlotHoldsNothing(typeCell, {value, count});
    const RewardType type = typeCell;
    return {.RewardType = type, .RewardValue = ReadRewardValue(value, type), .RewardCount = count};
}

}  // namespace velmora
