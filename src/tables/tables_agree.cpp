// What no table can see alone is judged by the rules across tables over the rows of all twenty, as the bake judges the
// sources. Each fault names the place in the words of a bad cell, so that start-up tells it as it tells any table that
// fails to load.
#include <fmt/format.h>

#include "tables/all_tables.h"
#include "tables/rows/table_rows.h"
#include "tables/shipped_assets.h"
#include "tables/table_classes.h"

namespace velmora {
namespace {

/// The rows of the loaded tables, as the bake sees those of the sources.
TableRows LoadedRows(std::span<const TableNotes> notes, const NamedAssets& assets) {
    TableRows rows{.notes = notes, .assets = &assets};
#define VELMORA_LOADED_ROWS(Class, fileName, rows_, read, loaded) \
    rows.rows_ = ViewOf([](const Class& table) -> decltype(auto) { return (loaded); }(*Class::instance));
    VELMORA_EACH_TABLE(VELMORA_LOADED_ROWS)
#undef VELMORA_LOADED_ROWS
    return rows;
}

/// The table that a rule across tables refused.
TableBase& RefusedBy(const RowsError& error) {
    for (const TableKind& kind : TableKinds()) {
        if (std::string_view(kind.Find()->FileName()) == error.FileName()) return *kind.Find();
    }
    throw error;
}

}  // namespace

void CheckTablesAgree() {
    for (const TableKind& kind : TableKinds()) {
        if (!kind.Find()) return;
    }
    if (TableLoadError()) return;
    std::vector<TableNotes> notes;
    for (const TableKind& kind : TableKinds()) {
        const TableBase& table = *kind.Find();
        notes.push_back({table.FileName(), table.RowCount(), table.References()});
    }
    try {
        CheckRowsAgree(LoadedRows(notes, ShippedAssets()));
    } catch (const RowsError& error) {
        RefusedBy(error).Refuse(error.what());
    }
}

}  // namespace velmora
