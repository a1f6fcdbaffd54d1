/*
 * Builds damaged copies of the shipped tables and proves that both the game's load and the bake
 * refuse them. The helpers work on the source as text and return a whole new source, so one's
 * result can feed another. The parameterized test at the end writes that source into an overlay
 * folder, loads all the tables and compares the refusal with the expected beginning. BakeRefusal
 * then runs the bake's checks on the same source, without the overlay.
 */
#include "damaged_tables.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/base/strings.h"
#include "support/tables_test.h"
#include "support/temp_folder.h"
#include "tables/all_tables.h"
#include "tables/file/csv_reader.h"
#include "tables/file/table_file.h"
#include "tables/shipped_assets.h"
#include "tables/table.h"

namespace velmora::test {

using namespace testing;

std::string Shipped(std::string_view stem) {
    return ShippedTableText(std::string(stem) + ".txt");
}

std::string WithCell(const std::string& text, std::string_view rowStart, std::string_view column,
                     std::string_view value) {
    std::vector<std::string> lines = Split(text, '\n');
    const auto header = CSVReader::SplitCsvLine(lines[0]);
    const std::size_t position = std::ranges::find(header, column) - header.begin();
    // Takes the first line that fits, so `rowStart` should end with a comma to pin down a whole
    // first cell.
    const auto row = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(rowStart); });
    EXPECT_TRUE(position < header.size() && row != lines.end()) << rowStart << column;
    // The expectation above does not stop the function, so this return keeps a missing row or
    // column from being used.
    if (position >= header.size() || row == lines.end()) return text;
    std::vector<std::string> cells;
    // Splitting takes the quotes off, so a cell that holds a comma, such as 180,480,300, needs
    // them again or it would become three cells.
    const auto quoted = [](std::string_view cell) {
        return Contains(cell, ",") ? "\"" + std::string(cell) + "\"" : std::string(cell);
    };
    for (const std::string_view cell : CSVReader::SplitCsvLine(*row)) cells.push_back(quoted(cell));
    cells.at(position) = quoted(value);
    *row = Join(cells, ",");
    return Join(lines, "\n");
}

std::string WithoutColumn(std::string_view stem, std::string_view column) {
    const std::string text = Shipped(stem);
    const std::size_t headerEnd = text.find('\n');
    // Renames the column in the header and leaves its cells, so the other columns stay aligned.
    // The name must stand between two commas, which the first and the last column do not.
    return ReplaceAll(text.substr(0, headerEnd), "," + std::string(column) + ",", ",Dropped,") + text.substr(headerEnd);
}

std::string FirstRows(std::string_view stem, std::size_t count) {
    const std::vector<std::string> lines = Split(Shipped(stem), '\n');
    return Join(std::vector(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count + 1)), "\n");
}

std::string WithLines(std::string_view stem, const std::function<void(std::vector<std::string>&)>& edit) {
    std::vector<std::string> lines = Split(Shipped(stem), '\n');
    edit(lines);
    return Join(lines, "\n");
}

void Erase(std::vector<std::string>& lines, std::string_view start) {
    std::erase_if(lines, [&](const std::string& line) { return line.starts_with(start); });
}

std::string WithConstant(std::string_view name, std::string_view value) {
    return WithLines("res_data_0001", [&](std::vector<std::string>& lines) {
        const auto row = std::ranges::find_if(
            lines, [&](const std::string& line) { return line.starts_with(std::string(name) + ","); });
        // A failed assertion returns from the lambda alone, and the lines stay as they were.
        ASSERT_NE(row, lines.end()) << name;
        *row = fmt::format("{},{},-", name, value);
    });
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

Damage CellSlip(const char* name, const char* stem, std::string_view rowStart, std::string_view column,
                std::string_view value, std::string told, Judged judged) {
    return {name, stem, WithCell(Shipped(stem), rowStart, column, value), std::move(told), judged};
}

// As the bake reads them, each under the name that the game gives its file, so that the two tell a slip alike.
std::optional<std::string> BakeRefusal(std::string_view stem, const std::string& source) {
    // Filled by the check of each table in turn, then read by the check across tables, which
    // therefore has to come last.
    SourceRows rows;
    try {
        for (const TableFile& file : TableFiles()) {
            const std::string text = TableStem(file.fileName) == stem ? source : ShippedTableText(file.fileName);
            CheckTableSource(file, file.fileName, text, rows);
        }
        CheckSourcesAgree(rows, ShippedAssets());
    } catch (const TableError& error) {
        return error.what();
    }
    return std::nullopt;
}

TEST_P(DamagedTables, AreRefusedNamingTheirPlace) {
    const TempFolder tables;
    std::ofstream(tables.Path() + "/" + GetParam().stem + ".csv") << GetParam().source;
    SetTableOverlay(tables.Path());
    CreateAllTables();
    SetTableOverlay({});

    EXPECT_THAT(TableLoadError(), Optional(StartsWith(GetParam().told)));
    // One error and no more may be reported, and it must be the load error itself.
    EXPECT_THAT(TakeErrors(), ElementsAre(TableLoadError().value_or("")));
    if (GetParam().judged == Judged::ByBoth) {
        EXPECT_THAT(BakeRefusal(GetParam().stem, GetParam().source), Optional(StartsWith(GetParam().told)));
    }
}

}  // namespace velmora::test
