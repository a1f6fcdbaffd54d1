#include "tables/file/csv_reader.h"

#include <algorithm>

namespace velmora::CSVReader {
namespace {

constexpr char kQuote = '"';
constexpr std::size_t kNowhere = std::string_view::npos;

bool EndsField(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

/// Where the quoted field that `rest` begins with closes, or kNowhere when it is to be read as a plain field.
/// A field that is never closed ends at the first mark of its last pair.
std::size_t FindClosingQuote(std::string_view rest) {
    if (rest.front() != kQuote) return kNowhere;
    std::size_t closing = kNowhere;
    for (std::size_t at = rest.find(kQuote, 1); at != kNowhere; at = rest.find(kQuote, at + 2)) {
        if (at > 1) closing = at;
        if (at + 1 == rest.size() || rest[at + 1] != kQuote) break;
    }
    return closing;
}

std::string UndoQuotePairs(std::string_view field) {
    std::string cell(field);
    for (std::size_t at = 0; (at = cell.find("\"\"", at)) != kNowhere; ++at) cell.erase(at, 1);
    return cell;
}

}  // namespace

std::vector<std::string_view> SplitCsvLine(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        if (EndsField(line.front())) {
            fields.emplace_back();
            line.remove_prefix(1);
            continue;
        }
        if (const std::size_t closing = FindClosingQuote(line); closing != kNowhere) {
            fields.push_back(line.substr(1, closing - 1));
            line.remove_prefix(closing + 1);
        } else {
            fields.emplace_back(line.begin(), std::ranges::find_if(line, EndsField));
            line.remove_prefix(fields.back().size());
        }
        if (line.starts_with(',')) line.remove_prefix(1);
    }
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

std::vector<std::string> GetStringArray(const Grid& grid) {
    std::size_t width = 0;
    for (const auto& cells : grid) width = std::max(width, cells.size());

    std::vector<std::string> rows;
    for (const auto& cells : grid) {
        std::string& row = rows.emplace_back();
        for (const std::string& cell : cells) row.append(cell).push_back(kCellEnd);
        row.append(width - cells.size(), kCellEnd);
    }
    return rows;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != kNowhere; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace velmora::CSVReader
