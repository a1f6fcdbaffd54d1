/*
 * Holds reward slots to what can be paid and shown. One check reads a slot's type against the
 * caller's list and bounds a hero's copies, and the other counts a row's filled slots against the
 * room of a screen.
 */
#include "tables/rows/reward_rules.h"

#include <fmt/format.h>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"

namespace velmora {

RewardType ReadGrantedType(const TableRow& slot, std::span<const RewardType> granted, std::string_view which,
                           EmptySlot empty) {
    const TableCell cell = slot["RewardType"];
    const RewardType type = cell;
    if (type == RewardType::None && empty == EmptySlot::Allowed) return type;
    RequireHandled(cell, type, granted, which);
    if (type == RewardType::CharId) {
        // With none, a hero already owned would bring nothing, and the copies count for no achievement.
        static constexpr ColumnRange kCopies{"RewardCount", 1, 1'000};
        const TableCell copies = slot["RewardCount"];
        copies.RequireWithin(kCopies, "a hero's copies", copies.As<int>());
    }
    return type;
}

void RequireRoomForEachReward(const TableRow& row, int slots, int shown, std::string_view screen) {
    int filled = 0;
    for (int number = 1; number <= slots; ++number) {
        const TableCell type = row.Slot(number)["RewardType"];
        // A None slot is skipped before the count goes up, so gaps take no room: with slots
        // filled, None, filled and room for 1, slot 3 fails as reward 2.
        if (type.IsNone() || ++filled <= shown) continue;
        type.Fail(fmt::format("is reward {} of the row, and {} has room for {}", filled, screen, shown));
    }
}

}  // namespace velmora
