// Rows that their readers walk in file order and also find by a number within their set, as a reward set's days or an
// achievement ladder's steps. The two agree only when the k-th row of a set is its number k.
#pragma once

#include <span>
#include <string_view>

#include "tables/file/table_sheet.h"

namespace velmora {

struct NumberedRow {
    TableRow row;
    int number;  ///< As the row's reader stored it.
};

/// Fails the first of a set's rows, given in file order, that is not the next number from 1. `set` names the set, as
/// "set 2", `step` what the numbers count, as "day", and `column` the cell of the number.
void RequireNumberedInOrder(std::span<const NumberedRow> rows, std::string_view column, std::string_view set,
                            std::string_view step);

}  // namespace velmora
