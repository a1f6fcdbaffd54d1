// What a list of rewards must hold for the code that pays it: only the types that it brings, and for a hero at least
// one copy of it.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "tables/rows/reward.h"

namespace velmora {

class TableRow;

/// What the one granter brings, the copies of a hero included, as `IsGranted` tells.
inline constexpr auto kGrantedRewards = [] {
    std::array<RewardType, std::size(kGrantedAmounts) + 1> types{RewardType::CharId};
    std::ranges::copy(kGrantedAmounts, types.begin() + 1);
    return types;
}();
static_assert(std::ranges::all_of(kGrantedRewards, IsGranted));

/// Whether a slot of a list of rewards may be left empty, as "None".
enum class EmptySlot { Refused, Allowed };

/// The slot's "RewardType", which must be one of `granted`, the types that the code paying the slot brings, as
/// `which` names them: "the types of reward that a timed gift brings". A hero reward needs a copy or more in its
/// "RewardCount".
RewardType ReadGrantedType(const TableRow& slot, std::span<const RewardType> granted, std::string_view which,
                           EmptySlot empty = EmptySlot::Refused);

/// A claim pays every filled slot of the row's `slots`, so the screen that shows them, as `screen` names it ("day 2 of
/// the daily reward board"), must have room for each: no more than `shown` are filled.
void RequireRoomForEachReward(const TableRow& row, int slots, int shown, std::string_view screen);

}  // namespace velmora
