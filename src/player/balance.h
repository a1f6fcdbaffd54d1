// How currencies and counts grow: in 64 bits, stopping at the ends of the 32-bit balance instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Every grant of gold, gems or chests goes through here. Pass a scale apart, so that the product cannot wrap either.
constexpr void AddToBalance(int& balance, std::int64_t amount, int scale = 1) {
    balance = Saturated(balance + std::int64_t{Saturated(amount)} * scale);
}

}  // namespace velmora
