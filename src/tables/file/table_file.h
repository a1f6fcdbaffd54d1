// From a table's source, a CSV file that a designer edits, to the file that ships.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora {

class TableSheet;

struct TableFile {
    const char* fileName;
    /// Reads the rows only to see whether they can be read.
    void (*Check)(const TableSheet&);
};

/// The twenty files that the game loads.
std::span<const TableFile> TableFiles();

/// "res_data_0020" of "res_data_0020.txt": the name of its bundle and, with ".csv", of its source.
std::string TableStem(std::string_view fileName);

/// Takes off what editors add and the reader would trip on: a byte order mark and the line break after the last row.
std::string_view TableTextOfSource(std::string_view source);

/// Throws a TableError for a source that the game would fail on or misread.
void CheckTableSource(const TableFile& file, const std::string& path, std::string_view source);

}  // namespace velmora
