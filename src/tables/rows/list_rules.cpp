/*
 * Checks lists that a reader has already stored and reports a broken rule through the cell's Fail,
 * with a message made of the stored values and the caller's own words. The percent rule builds on
 * the length rule.
 */
#include "tables/rows/list_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"

namespace velmora {

void RequireReach(const TableCell& cell, std::string_view whose, std::size_t length, const ListReach& reach) {
    if (length >= reach.least) return;
    cell.Fail(fmt::format("holds {} element{}, and {} needs {}, {}", length, length == 1 ? "" : "s", whose, reach.least,
                          reach.each));
}

void RequirePercents(const TableCell& cell, std::string_view whose, std::span<const int> percents,
                     const PercentBuckets& buckets) {
    RequireReach(cell, whose, percents.size(), {buckets.least, buckets.each});
    constexpr long long kRoll = 100;
    // The 0LL start makes the whole sum a long long, so large percents cannot overflow an int
    // before the comparison.
    const long long sum = std::accumulate(percents.begin(), percents.end(), 0LL);
    if (sum > kRoll) {
        cell.Fail(
            fmt::format("sums to {}, and the percents of {} may sum to at most {}, or its last buckets are never hit",
                        sum, whose, kRoll));
    }
    // With First or Nothing a sum of 90 passes, and the rolls 90 to 99 are the rest.
    if (sum < kRoll && buckets.rest == PercentRest::Refused) {
        cell.Fail(
            fmt::format("sums to {}, and the percents of {} must sum to {}, as {}", sum, whose, kRoll, buckets.why));
    }
}

void RequireRising(const TableCell& cell, std::string_view whose, std::span<const float> values, std::string_view why) {
    // Stops at the first value greater than its successor: at 3 in 1, 3, 2. Equal neighbours pass,
    // as do an empty list and a single value.
    const auto fall = std::ranges::adjacent_find(values, std::greater());
    if (fall == values.end()) return;
    cell.Fail(fmt::format("falls from {} to {}, and {} must not fall, as {}", *fall, *(fall + 1), whose, why));
}

void FailUnhandled(const TableCell& cell, std::string_view which, std::span<const std::string> handled) {
    cell.Fail(fmt::format("is not one of {}: {}", which, Join({handled.begin(), handled.end()}, ", ")));
}

}  // namespace velmora
