/*
 * Cuts text into lines and each line into fields, by calling TakeField, which takes one field off
 * the front of the line, until nothing is left. SplitCsvLine and FindOpenQuotation both go through
 * it, so they agree on where each field begins. The views point into the caller's text until
 * SplitCsvGrid copies them into cells, which GetStringArray then joins into rows of equal length.
 */
#include "tables/file/csv_reader.h"

#include <algorithm>

namespace velmora::CSVReader {
namespace {

constexpr char kQuote = '"';
constexpr std::size_t kNowhere = std::string_view::npos;

bool EndsField(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

/// Where the quoted field that a line's rest begins with closes: `at` is kNowhere when it is to be read as a plain
/// field. A field that no lone mark closes ends at the first mark of its last pair, and is `open`.
struct Closing {
    std::size_t at = kNowhere;
    bool open = false;
};

// The rest must not be empty. Doubled marks are stepped over two at a time: in `"a""b",c` the pair
// at 2 moves the search on to 4, and the lone mark at 5 closes the field.
Closing FindClosingQuote(std::string_view rest) {
    if (rest.front() != kQuote) return {};
    Closing closing{.open = true};
    for (std::size_t at = rest.find(kQuote, 1); at != kNowhere; at = rest.find(kQuote, at + 2)) {
        // A mark straight after the opening one leaves `at` unset, so `""` is read as a plain
        // field that keeps both marks, which UndoQuotePairs then makes one.
        if (at > 1) closing.at = at;
        if (at + 1 == rest.size() || rest[at + 1] != kQuote) {
            closing.open = false;
            break;
        }
    }
    return closing;
}

struct Field {
    std::string_view text;
    bool opensQuotation = false;
};

/// Reads the field that the line begins with, and the comma after it, off the line.
Field TakeField(std::string_view& line) {
    // A plain field stops before a carriage return and leaves it on the line, so the next call
    // turns it into an empty field here.
    if (EndsField(line.front())) {
        line.remove_prefix(1);
        return {};
    }
    const Closing closing = FindClosingQuote(line);
    Field field{.opensQuotation = closing.open};
    if (closing.at != kNowhere) {
        field.text = line.substr(1, closing.at - 1);
        line.remove_prefix(closing.at + 1);
    } else {
        field.text = {line.begin(), std::ranges::find_if(line, EndsField)};
        line.remove_prefix(field.text.size());
    }
    if (line.starts_with(',')) line.remove_prefix(1);
    return field;
}

std::string UndoQuotePairs(std::string_view field) {
    std::string cell(field);
    // The step past the mark that stays keeps it from pairing with the next one, so four marks
    // become two, not one.
    for (std::size_t at = 0; (at = cell.find("\"\"", at)) != kNowhere; ++at) cell.erase(at, 1);
    return cell;
}

}  // namespace

// This ends because TakeField takes at least one character off a line that is not empty.
std::vector<std::string_view> SplitCsvLine(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) fields.push_back(TakeField(line).text);
    return fields;
}

Grid SplitCsvGrid(std::string_view text) {
    Grid grid;
    for (std::string_view line : SplitAt(text, '\n')) {
        const auto fields = SplitCsvLine(line);
        auto& cells = grid.emplace_back();
        cells.reserve(fields.size());
        for (std::string_view field : fields) cells.push_back(UndoQuotePairs(field));
    }
    return grid;
}

std::optional<OpenQuotation> FindOpenQuotation(std::string_view text) {
    const std::vector<std::string_view> lines = SplitAt(text, '\n');
    for (std::size_t line = 0; line < lines.size(); ++line) {
        std::string_view rest = lines[line];
        if (rest.find(kQuote) == kNowhere) continue;
        for (std::size_t field = 0; !rest.empty(); ++field) {
            const std::string_view start = rest;
            if (!TakeField(rest).opensQuotation) continue;
            std::string_view quoted = start.substr(1);
            if (quoted.ends_with('\r')) quoted.remove_suffix(1);
            return OpenQuotation{line, field, quoted, line + 1 == lines.size()};
        }
    }
    return std::nullopt;
}

std::vector<std::string> GetStringArray(const Grid& grid) {
    std::size_t width = 0;
    for (const auto& cells : grid) width = std::max(width, cells.size());

    std::vector<std::string> rows;
    for (const auto& cells : grid) {
        std::string& row = rows.emplace_back();
        for (const std::string& cell : cells) row.append(cell).push_back(kCellEnd);
        // With a width of 3, a line holding just d becomes `d|||`.
        row.append(width - cells.size(), kCellEnd);
    }
    return rows;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != kNowhere; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so even an empty text gives one, and a grid
    // has at least one line.
    pieces.push_back(text);
    return pieces;
}

}  // namespace velmora::CSVReader
