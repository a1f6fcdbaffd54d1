/*
 * Turns table text into rows of named cells and reports whatever is wrong with them as a
 * TableError that names the place. The constructor splits the text, pads the lines to one width
 * and indexes the header; a TableRow then finds a cell through that index, and a TableCell
 * converts its text and checks it against the range set by Bound. Rows and cells point back to the
 * sheet and must not outlive it. Bound has to come before the numbers it should check are read,
 * and TakeReferences after the rows are, since reading them is what collects the references.
 */
#include "tables/file/table_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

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

bool IsEmptyLine(const std::vector<std::string_view>& cells) {
    return std::ranges::all_of(cells, &std::string_view::empty);
}

/// How much of a cell a message quotes; beyond it, only the length is told. A box still shows that many letters, which
/// no line break can part, at a size that can be read.
constexpr std::size_t kQuotedCharacters = 30;

/// The first byte of a character in UTF-8.
bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character, and the rest begin one.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void AppendEscaped(std::string& to, char byte) {
    switch (byte) {
        case '\n': to += "\\n"; break;
        case '\r': to += "\\r"; break;
        case '\t': to += "\\t"; break;
        default:
            // The cast keeps the bytes of UTF-8 characters, negative where char is signed, from
            // passing for control characters.
            if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
                to += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
            } else {
                to += byte;
            }
    }
}

std::string OutsideRange(const ColumnRange& range, std::string_view whose) {
    return fmt::format("is outside the range of {}, from {} to {}", whose, range.least, range.most);
}

}  // namespace

template <class Number>
Number TableCell::AsNumber() const {
    std::optional<Number> number;
    if constexpr (std::same_as<Number, int>) number = TryParseInt(_text);
    if constexpr (std::same_as<Number, float>) number = TryParseFloat(_text);
    if constexpr (std::same_as<Number, double>) number = TryParseDouble(_text);
    if (!number) Fail(std::is_integral_v<Number> ? "is not a 32-bit whole number" : "is not a number");
    // _ranges is empty until Bound is called, and then no range applies.
    const ColumnRange* range = _column < _sheet->_ranges.size() ? _sheet->_ranges[_column] : nullptr;
    if (range && (*number < range->least || *number > range->most)) Fail(OutsideRange(*range, "this column"));
    return *number;
}

void TableCell::RequireWithin(const ColumnRange& range, std::string_view whose, double number) const {
    if (number >= range.least && number <= range.most) return;
    // The message should quote the number that was judged, which may be written differently in the
    // cell. The local text lives long enough, as Fail builds its message before it throws.
    const std::string text = fmt::format("{}", number);
    WithText(text).Fail(OutsideRange(range, whose));
}

// As() in the header calls AsNumber from other source files, while its body is here, so each
// number type in use needs its instantiation.
template int TableCell::AsNumber<int>() const;
template float TableCell::AsNumber<float>() const;
template double TableCell::AsNumber<double>() const;

std::vector<std::string> TableCell::ListElements() const {
    return Split(ReplaceAll(_text, " ", ""), ',');
}

std::string TablePlace(std::string_view fileName, std::size_t line, std::string_view column) {
    return fmt::format("{}, row {}, column {}", fileName, line + 1, QuoteCell(column));
}

std::string QuoteCell(std::string_view text) {
    std::string quoted = "\"";
    std::size_t characters = 0;
    std::size_t cut = text.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!StartsCharacter(text[at])) continue;
        // Marks the start of the 31st character, so a cut cannot split one. The loop runs on to
        // count the rest: 30 characters are quoted whole, and 31 are cut and followed by "(31
        // characters)".
        if (characters++ == kQuotedCharacters) cut = at;
    }
    for (const char byte : text.substr(0, cut)) AppendEscaped(quoted, byte);
    if (cut == text.size()) return quoted + "\"";
    return fmt::format("{}…\" ({} characters)", quoted, characters);
}

std::string TableCell::Names(Referent to) const {
    Refers(to, _text);
    return std::string(_text);
}

void TableCell::Refers(Referent to, std::string_view id, std::string_view whose) const {
    const auto& header = _sheet->_cells[0];
    const std::string column = _column < header.size() ? std::string(header[_column]) : std::to_string(_column + 1);
    // The names are copied, because the references are kept after the sheet and its text are gone.
    _sheet->_references.push_back({to, _line, column, std::string(id), std::string(whose)});
}

void TableCell::Fail(std::string_view problem) const {
    _sheet->Fail(_line, _column, fmt::format("{} {}", QuoteCell(_text), problem));
}

void TableCell::FailHere(std::string_view problem) const {
    _sheet->Fail(_line, _column, problem);
}

void TableCell::FailAsRepeatOf(std::size_t earlierLine) const {
    // Only a column that the game reads is one of ids, so the header names it.
    Fail(fmt::format("is also the {} of row {}", _sheet->_cells[0].at(_column), earlierLine + 1));
}

// On a lenient sheet this returns, so the caller must be able to go on with the value.
void TableCell::Doubt(std::string_view problem) const {
    if (_sheet->_reading == TableSheet::Reading::Strict) Fail(problem);
}

TableCell TableRow::operator[](std::string_view column) const {
    if (_prefix.empty() && _suffix.empty()) return At(_sheet->PositionOf(column));
    // The names of a family's columns are short: spell them out on the stack, as a row of slots asks for many.
    std::array<char, 64> buffer;
    const std::size_t length = _prefix.size() + column.size() + _suffix.size();
    // A name of more than 64 characters takes a string instead of the buffer. Either has to last
    // just for the look-up, as the cell's text comes from the sheet.
    if (length > buffer.size()) return At(_sheet->PositionOf(std::string(_prefix).append(column).append(_suffix)));
    char* end = std::ranges::copy(_prefix, buffer.data()).out;
    end = std::ranges::copy(column, end).out;
    std::ranges::copy(_suffix, end);
    return At(_sheet->PositionOf(std::string_view(buffer.data(), length)));
}

TableCell TableRow::At(std::size_t position) const {
    const auto& cells = _sheet->_cells[_line];
    // Lines are padded to the header's length, so a position found by name is in reach. The check
    // is for positions passed in from outside.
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
    // A new suffix goes after those already there: `row.Slot(2).Suffixed("_Lv")["E"]` reads
    // "E2_Lv". The row it is called on stays as it was.
    view._suffix += suffix;
    return view;
}

TableRow TableRow::Slot(int number) const {
    // The longest int takes 11 characters, so the conversion cannot run out of room. Suffixed
    // copies the digits before the buffer goes.
    std::array<char, 16> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return Suffixed(std::string_view(digits.data(), end));
}

TableSheet::TableSheet(std::string fileName, std::string_view text, Reading reading)
    : _fileName(std::move(fileName)), _reading(reading) {
    // The first line stays even when it is empty, so _cells[0] can be used without a check.
    CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
    while (grid.size() > 1 && FilledLength(grid.back()) == 0) grid.pop_back();
    _rowTexts = CSVReader::GetStringArray(grid);
    // The row texts must be complete before they are cut, and must not change afterwards: a
    // growing vector would move the strings that the views point into. As each cell is followed by
    // a separator, a line gets one more, empty piece at its end.
    for (const std::string& row : _rowTexts) _cells.push_back(CSVReader::SplitAt(row, CSVReader::kCellEnd));
    // A repeated name keeps its last position, which is how RefuseMisreadings notices it.
    for (std::size_t position = 0; position < _cells[0].size(); ++position) _positions[_cells[0][position]] = position;
    // The cells have to be in place by now, as Fail takes the column's name from them. Coming
    // before the strict checks, this names the open quotation itself and not the short row that it
    // may leave behind.
    if (const auto open = CSVReader::FindOpenQuotation(text)) RefuseOpenQuotation(*open);
    if (reading == Reading::Strict) RefuseMisreadings(grid);
}

void TableSheet::Bound(std::span<const ColumnRange> ranges) const {
    const auto& header = _cells[0];
    // Replaces the ranges of an earlier call. Matching the patterns once for each column spares
    // AsNumber the search at each cell.
    _ranges.assign(header.size(), nullptr);
    for (std::size_t position = 0; position < header.size(); ++position) {
        const auto range =
            std::ranges::find_if(ranges, [&](const ColumnRange& r) { return r.Matches(header[position]); });
        if (range != ranges.end()) _ranges[position] = &*range;
    }
}

std::vector<TableRow> TableSheet::Rows() const {
    std::vector<TableRow> rows;
    for (std::size_t line = 1; line < _cells.size(); ++line) rows.emplace_back(*this, line);
    return rows;
}

void TableSheet::RequireFilled(std::size_t line) const {
    if (IsEmptyLine(_cells[line])) FailRow(line, "the row is empty");
}

void TableSheet::RequireUnique(std::string_view column) const {
    std::unordered_map<std::string_view, std::size_t> lineOf;
    for (const TableRow& row : Rows()) {
        const TableCell id = row[column];
        // On a repeat, emplace leaves the first entry as it was, so `first` still holds the
        // earlier line.
        if (const auto [first, isNew] = lineOf.emplace(id.Text(), row.Line()); !isNew) id.FailAsRepeatOf(first->second);
    }
}

void TableSheet::FailAfterRows(std::string_view problem) const {
    // The count of lines is also the index of the line after the last: with a header and two rows,
    // the message says row 4.
    FailRow(_cells.size(), problem);
}

void TableSheet::RefuseMisreadings(const CSVReader::Grid& grid) const {
    const std::size_t width = FilledLength(grid[0]);
    for (std::size_t line = 0; line < grid.size(); ++line) {
        const auto& cells = grid[line];
        if (FilledLength(cells) == 0) FailRow(line, "the row is empty");
        for (std::size_t position = 0; position < cells.size(); ++position) {
            // This looks at the grid because in _cells such a cell has already come apart: `a|b`
            // would fill two columns and push the rest of its row to the right.
            if (cells[position].find(CSVReader::kCellEnd) != std::string::npos) {
                Fail(line, position, "a cell cannot hold \"|\"");
            }
        }
        // Surplus cells count only when filled, as a carriage return leaves an empty one. For the
        // check after this, take a header of 5 columns: a row of 4 cells passes, its last being
        // empty, and one of 3 fails at column 4.
        if (FilledLength(cells) > width) Fail(line, width, "the row is longer than the header; is a list unquoted?");
        // An empty last cell leaves no field behind.
        if (cells.size() + 1 < width) Fail(line, cells.size(), "the row ends before this column");
    }
    for (std::size_t position = 0; position < width; ++position) {
        // The first of two equal names fails, since the index holds the later one. A column
        // without a name before a named one fails too, because the empty piece at the header's end
        // took over its entry.
        if (_positions.at(_cells[0][position]) != position) Fail(0, position, "the column is named twice");
    }
}

void TableSheet::RefuseOpenQuotation(const CSVReader::OpenQuotation& open) const {
    const std::string problem =
        fmt::format("the quotation mark before {} {}", QuoteCell(open.text),
                    open.lastLine ? "is never closed" : "is not closed on its line; a cell cannot hold a line break");
    // In the header, the column's own name is what the mark has broken.
    if (open.line == 0) throw TableError(fmt::format("{}, row 1, column {}: {}", _fileName, open.field + 1, problem));
    Fail(open.line, open.field, problem);
}

std::size_t TableSheet::PositionOf(std::string_view column) const {
    if (const auto found = _positions.find(column); found != _positions.end()) return found->second;
    // Read from anywhere else, its cells would be blamed on a column that is there.
    throw TableError(fmt::format("{}, row 1: the column \"{}\" is missing", _fileName, column));
}

void TableSheet::Fail(std::size_t line, std::size_t position, std::string_view problem) const {
    const auto& header = _cells[0];
    // Where the header has no name for the position, the column goes by its number, counted from
    // 1.
    if (position < header.size() && !header[position].empty()) {
        throw TableError(fmt::format("{}: {}", TablePlace(_fileName, line, header[position]), problem));
    }
    throw TableError(fmt::format("{}, row {}, column {}: {}", _fileName, line + 1, position + 1, problem));
}

void TableSheet::FailRow(std::size_t line, std::string_view problem) const {
    throw TableError(fmt::format("{}, row {}: {}", _fileName, line + 1, problem));
}

}  // namespace velmora
