/*
 * Walks a set's rows once, comparing each number with its place counted from 1, and words the
 * failure by its cause: a repeat, a swapped order or a gap. An empty set passes.
 */
#include "tables/rows/numbered_rows.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora {
namespace {

/// The row, among some of a set's, of that number.
const NumberedRow* Find(std::span<const NumberedRow> rows, int number) {
    const auto found = std::ranges::find(rows, number, &NumberedRow::number);
    return found == rows.end() ? nullptr : &*found;
}

std::size_t RowOf(const NumberedRow& numbered) {
    return numbered.row.Line() + 1;
}

}  // namespace

void RequireNumberedInOrder(std::span<const NumberedRow> rows, std::string_view column, std::string_view set,
                            std::string_view step) {
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int number = rows[slot].number;
        const int due = static_cast<int>(slot) + 1;
        if (number == due) continue;
        const TableCell cell = rows[slot].row[column];
        // The rows before this one hold the numbers before `due`, each once.
        if (const NumberedRow* first = Find(rows.first(slot), number)) {
            // In 1, 2, 2 the third row is due 3, and its 2 is found among the rows before it.
            cell.FailHere(fmt::format("{} already has {} {}, in row {}", set, step, number, RowOf(*first)));
        }
        // In 1, 3, 2 the second row is due 2, which stands further down.
        if (const NumberedRow* later = Find(rows.subspan(slot), due)) {
            cell.FailHere(
                fmt::format("{} has {} {} before {} {}, which is row {}", set, step, number, step, due, RowOf(*later)));
        }
        // In 1, 3 the due 2 stands nowhere in the set.
        cell.FailHere(fmt::format("{} has no {} {} before its {} {}", set, step, due, step, number));
    }
}

}  // namespace velmora
