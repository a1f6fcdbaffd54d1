// The twenty tables as one list, for start-up to create and to ask whether they all loaded.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace velmora {

class TableBase;

struct TableKind {
    /// Makes the node "<class>(Clone)", which a restart destroys, and loads the table inside the call.
    void (*Create)();
    /// Null until it is created.
    TableBase* (*Find)();
};

/// The character table comes first.
std::span<const TableKind> TableKinds();
/// Then checks them with CheckTablesAgree.
void CreateAllTables();
/// Fails a table for what it holds that the others cannot serve: a row that it names and another table lacks, a hero's
/// level skill that no level unlocks, or no rows where the game needs them. Once all of them have loaded.
void CheckTablesAgree();

/// Why the first of the created tables that failed did so. Start-up must show it and stop before it touches a save.
std::optional<std::string> TableLoadError();

}  // namespace velmora
