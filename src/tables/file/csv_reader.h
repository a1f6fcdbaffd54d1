// Splits the comma-separated text of a table file into cells. Its habits are part of the file format: a field never
// spans lines, a comma at a line's end adds no field, a carriage return adds an empty one, and "" alone is one
// quotation mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::CSVReader {

/// Ends each cell of a row text, so no cell can hold it.
inline constexpr char kCellEnd = '|';

/// The fields of each line. Lines may differ in length, and an empty line has none.
using Grid = std::vector<std::vector<std::string>>;

/// The fields of one line, without their outer quotation marks. They point into the line.
std::vector<std::string_view> SplitCsvLine(std::string_view line);

/// Splits at every line feed, then into fields, in which each pair of quotation marks becomes one.
Grid SplitCsvGrid(std::string_view text);

/// A quotation mark at the start of a field that no lone mark closes on its line. A spreadsheet writes a cell that
/// holds a line break that way, but this format reads every line apart, so the cell would be misread.
struct OpenQuotation {
    std::size_t line;  ///< From 0, at line feeds.
    std::size_t field;
    std::string_view text;  ///< What follows the mark on its line, without a carriage return at its end.
    bool lastLine;
};

/// The first open quotation of the text, if it has one.
std::optional<OpenQuotation> FindOpenQuotation(std::string_view text);

/// One row text for each line: every cell followed by kCellEnd, short lines filled up with empty cells.
std::vector<std::string> GetStringArray(const Grid& grid);

/// The pieces between the separators, empty ones included. They point into the text.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace velmora::CSVReader
