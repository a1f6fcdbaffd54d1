#include "tables/file/table_sheet.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/base/strings.h"
#include "tables/file/csv_reader.h"

namespace velmora {
namespace {

/// Without the empty cells at its end, which a carriage return adds and a last comma drops.
std::size_t FilledLength(const std::vector<std::string>& cells) {
    std::size_t length = cells.size();
    while (length > 0 && cells[length - 1].empty()) --length;
    return length;
}

}  // namespace

template <class Number>
Number TableCell::AsNumber() const {
    std::optional<Number> number;
    if constexpr (std::same_as<Number, int>) number = TryParseInt(_text);
    if constexpr (std::same_as<Number, float>) number = TryParseFloat(_text);
    if constexpr (std::same_as<Number, double>) number = TryParseDouble(_text);
    if (!number) Fail(std::is_integral_v<Number> ? "is not a 32-bit whole number" : "is not a number");
    return *number;
}

template int TableCell::AsNumber<int>() const;
template float TableCell::AsNumber<float>() const;
template double TableCell::AsNumber<double>() const;

std::vector<std::string> TableCell::ListElements() const {
    return Split(ReplaceAll(_text, " ", ""), ',');
}

void TableCell::Fail(std::string_view problem) const {
    _sheet->Fail(_line, _column, fmt::format("\"{}\" {}", _text, problem));
}

void TableCell::Doubt(std::string_view problem) const {
    if (_sheet->_reading == TableSheet::Reading::Strict) Fail(problem);
}

TableCell TableRow::operator[](std::string_view column) const {
    if (_prefix.empty() && _suffix.empty()) return At(_sheet->PositionOf(column));
    return At(_sheet->PositionOf(std::string(_prefix).append(column).append(_suffix)));
}

TableCell TableRow::At(std::size_t position) const {
    const auto& cells = _sheet->_cells[_line];
    if (position >= cells.size()) _sheet->Fail(_line, position, "the row ends before this column");
    return {*_sheet, _line, position, cells[position]};
}

TableRow TableRow::Prefixed(std::string_view prefix) const {
    TableRow view = *this;
    view._prefix += prefix;
    return view;
}

TableRow TableRow::Suffixed(std::string_view suffix) const {
    TableRow view = *this;
    view._suffix += suffix;
    return view;
}

TableSheet::TableSheet(std::string fileName, std::string_view text, Reading reading)
    : _fileName(std::move(fileName)), _reading(reading) {
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
    _rowTexts = CSVReader::GetStringArray(grid);
    for (const std::string& row : _rowTexts) _cells.push_back(CSVReader::SplitAt(row, CSVReader::kCellEnd));
    for (std::size_t position = 0; position < _cells[0].size(); ++position) _positions[_cells[0][position]] = position;
    if (reading == Reading::Strict) RefuseMisreadings(grid);
}

std::vector<TableRow> TableSheet::Rows() const {
    std::vector<TableRow> rows;
    for (std::size_t line = 1; line < _cells.size(); ++line) rows.emplace_back(*this, line);
    return rows;
}

void TableSheet::RequireUnique(std::string_view column) const {
    std::unordered_set<std::string_view> ids;
    for (const TableRow& row : Rows()) {
        const TableCell id = row[column];
        if (!ids.insert(id.Text()).second) id.Fail("is the id of an earlier row");
    }
}

void TableSheet::RefuseMisreadings(const CSVReader::Grid& grid) const {
    const std::size_t width = FilledLength(grid[0]);
    for (std::size_t line = 0; line < grid.size(); ++line) {
        const auto& cells = grid[line];
        if (FilledLength(cells) == 0) Fail(line, 0, "the line is empty");
        for (std::size_t position = 0; position < cells.size(); ++position) {
            if (cells[position].find(CSVReader::kCellEnd) != std::string::npos) {
                Fail(line, position, "a cell cannot hold \"|\"");
            }
        }
        if (FilledLength(cells) > width) Fail(line, width, "the row is longer than the header; is a list unquoted?");
        // An empty last cell leaves no field behind.
        if (cells.size() + 1 < width) Fail(line, cells.size(), "the row ends before this column");
    }
    for (std::size_t position = 0; position < width; ++position) {
        if (_positions.at(_cells[0][position]) != position) Fail(0, position, "the column is named twice");
    }
}

std::size_t TableSheet::PositionOf(std::string_view column) const {
    if (const auto found = _positions.find(column); found != _positions.end()) return found->second;
    if (_reading == Reading::Strict) {
        throw TableError(fmt::format("{}, row 1: the column \"{}\" is missing", _fileName, column));
    }
    return 0;
}

void TableSheet::Fail(std::size_t line, std::size_t position, std::string_view problem) const {
    const auto& header = _cells[0];
    const bool isNamed = position < header.size() && !header[position].empty();
    const std::string column = isNamed ? fmt::format("\"{}\"", header[position]) : std::to_string(position + 1);
    throw TableError(fmt::format("{}, row {}, column {}: {}", _fileName, line + 1, column, problem));
}

}  // namespace velmora
