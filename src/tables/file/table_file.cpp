/*
 * Reads each source through a strict TableSheet, keeps the rows and notes in SourceRows, and then
 * judges the tables together. CheckTableSource has to run for each file before CheckSourcesAgree,
 * because a cell may name a row of a table read later. The file list and the view both expand from
 * VELMORA_EACH_TABLE, which keeps them in step.
 */
#include "tables/file/table_file.h"

#include "core/my_strings.h"
#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

// Binds a reader and its member at compile time, so that a plain function pointer is enough for
// TableFile.
template <auto read, auto field>
void Keep(const TableSheet& sheet, SourceRows& rows) {
    rows.*field = read(sheet);
}

constexpr TableFile kFiles[] = {
#define VELMORA_TABLE_FILE(Class, fileName, rows, read, loaded) {MyStrings::fileName, Keep<read, &SourceRows::rows>},
    VELMORA_EACH_TABLE(VELMORA_TABLE_FILE)
#undef VELMORA_TABLE_FILE
};

}  // namespace

std::span<const TableFile> TableFiles() {
    return kFiles;
}

std::string TableStem(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

std::string_view TableTextOfSource(std::string_view source) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    if (source.ends_with('\n')) source.remove_suffix(1);
    return source;
}

void CheckTableSource(const TableFile& file, const std::string& path, std::string_view source, SourceRows& rows) {
    const TableSheet sheet(path, TableTextOfSource(source), TableSheet::Reading::Strict);
    file.Read(sheet, rows);
    // The references exist only after Read. The deque leaves earlier lists in place as it grows,
    // so older notes stay valid.
    rows.notes.push_back({file.fileName, sheet.RowCount(), rows.references.emplace_back(sheet.TakeReferences())});
}

void CheckSourcesAgree(const SourceRows& rows, const NamedAssets& assets) {
    CheckRowsAgree(rows.View(assets));
}

TableRows SourceRows::View(const NamedAssets& assets) const {
    TableRows view{.notes = notes, .assets = &assets};
#define VELMORA_VIEW_SOURCE(Class, fileName, rows, read, loaded) view.rows = ViewOf(rows);
    VELMORA_EACH_TABLE(VELMORA_VIEW_SOURCE)
#undef VELMORA_VIEW_SOURCE
    return view;
}

}  // namespace velmora
