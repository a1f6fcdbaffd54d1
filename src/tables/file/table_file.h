// From a table's source, a CSV file that a designer edits, to the file that ships.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/rows/table_rows.h"

namespace velmora {

class TableSheet;

/// What the readers make of the sources, kept so that the rules across tables can judge them once all are read.
struct SourceRows {
    std::vector<TableNotes> notes;
    std::deque<std::vector<CellReference>> references;  ///< Those that `notes` point at, by file.
#define VELMORA_SOURCE_ROWS(Class, fileName, rows, read, loaded) ReadRows<read> rows;
    VELMORA_EACH_TABLE(VELMORA_SOURCE_ROWS)
#undef VELMORA_SOURCE_ROWS

    TableRows View(const NamedAssets& assets) const;
    SourceRows() = default;
    SourceRows(const SourceRows&) = delete;
    SourceRows& operator=(const SourceRows&) = delete;
};

struct TableFile {
    const char* fileName;
    /// Reads the rows into their place among the rows of every source.
    void (*Read)(const TableSheet&, SourceRows&);
};

/// The twenty files that the game loads.
std::span<const TableFile> TableFiles();

/// "res_data_0020" of "res_data_0020.txt": the name of its bundle and, with ".csv", of its source.
std::string TableStem(std::string_view fileName);

/// Takes off what editors add and the reader would trip on: a byte order mark and the line break after the last row.
std::string_view TableTextOfSource(std::string_view source);

/// Throws a TableError for a source that the game would fail on or misread, and keeps its rows.
void CheckTableSource(const TableFile& file, const std::string& path, std::string_view source, SourceRows& rows);
/// Once every source has been read: throws a TableError for a rule that several of them break together, or for what
/// a cell names that `assets` lacks.
void CheckSourcesAgree(const SourceRows& rows, const NamedAssets& assets);

}  // namespace velmora
