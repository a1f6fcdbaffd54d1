// What the readers of a list need of it: elements as far as they read by position, and of a table of percents, buckets
// that a roll can hit. Each rule judges the list that the reader has stored, not the cell's text again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/reflect.h"

namespace velmora {

class TableCell;

/// How many elements the readers of a list read by position, and what for: "one for each hero grade".
struct ListReach {
    std::size_t least;
    std::string_view each;
};

/// Fails the cell, whose list has `length` elements, unless they reach as far as the readers of `whose` do.
void RequireReach(const TableCell& cell, std::string_view whose, std::size_t length, const ListReach& reach);

/// What a roll that passes every bucket of a table of percents comes to, as its reader draws it.
enum class PercentRest {
    First,    ///< The draw answers 0, as for the first bucket, so the rest is the first bucket's.
    Nothing,  ///< The reader gives nothing for it.
    Refused,  ///< Every roll must give one of the buckets, so the percents sum to 100.
};

/// The buckets that the reader of a table of percents gives something for, and what the rest comes to.
struct PercentBuckets {
    std::size_t least;
    std::string_view each;
    PercentRest rest;
    std::string_view why = {};  ///< Why there is no rest, for `Refused`.
};

/// A table of percents is walked by one roll of 0 to 99 as buckets of their widths, so it needs a bucket for each
/// outcome that its reader gives, and its percents may sum to at most 100, or its last buckets are never hit. Less than
/// 100 leaves a rest, which goes as `buckets.rest` says. For a reader that gives something for any number of buckets,
/// `least` is 0.
void RequirePercents(const TableCell& cell, std::string_view whose, std::span<const int> percents,
                     const PercentBuckets& buckets);

/// Fails the cell unless its list never falls, as its reader walks it in order: `why` says what for, as "the stars are
/// those of the first time that the battle has not passed".
void RequireRising(const TableCell& cell, std::string_view whose, std::span<const float> values, std::string_view why);

/// Fails the cell, which holds `value`, unless it is one of those that its reader handles. `which` says what they are,
/// as "the types of reward that a package brings"; the message lists them.
void FailUnhandled(const TableCell& cell, std::string_view which, std::span<const std::string> handled);

template <class Enum>
void RequireHandled(const TableCell& cell, Enum value, std::span<const Enum> handled, std::string_view which) {
    if (std::ranges::find(handled, value) != handled.end()) return;
    std::vector<std::string> names;
    for (const Enum member : handled) names.push_back(EnumName(member));
    FailUnhandled(cell, which, names);
}

}  // namespace velmora
