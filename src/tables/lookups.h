// Look-ups that several tables share.
#pragma once

#include <fmt/format.h>

#include "core/list_helper.h"
#include "engine/base/error.h"

namespace velmora {

/// The first row whose member equals the key. Throws, calling the row `what`, when there is none.
template <class Rows, class Member, class Key>
const auto& RequireRow(const Rows& rows, Member member, const Key& key, std::string_view what) {
    const auto* row = ListHelper::FindBy(rows, member, key);
    if (!row) throw Error(fmt::format("There is no {} \"{}\"", what, key));
    return *row;
}

/// At least 0.
template <class Row>
int Largest(const std::vector<Row>& rows, int Row::* member) {
    int largest = 0;
    for (const Row& row : rows) largest = std::max(largest, row.*member);
    return largest;
}

}  // namespace velmora
