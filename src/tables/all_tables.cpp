/*
 * Expands the VELMORA_EACH_TABLE list into an array of functions that create and find each table,
 * and every function here works from that array. A table added to the list is therefore created
 * and asked for its error without further changes.
 */
#include "tables/all_tables.h"

#include "tables/table_classes.h"

namespace velmora {
namespace {

constexpr TableKind kKinds[] = {
#define VELMORA_TABLE_KIND(Class, fileName, rows, read, loaded)     \
    TableKind{[] { Node::Create(#Class "(Clone)")->Add<Class>(); }, \
              []() -> TableBase* { return Class::instance.Get(); }},
    VELMORA_EACH_TABLE(VELMORA_TABLE_KIND)
#undef VELMORA_TABLE_KIND
};

}  // namespace

std::span<const TableKind> TableKinds() {
    return kKinds;
}

void CreateAllTables() {
    for (const TableKind& kind : kKinds) kind.Create();
    CheckTablesAgree();
}

std::optional<std::string> TableLoadError() {
    for (const TableKind& kind : kKinds) {
        const TableBase* table = kind.Find();
        // A table not yet created is passed over.
        if (table && !table->LoadError().empty()) return table->LoadError();
    }
    return std::nullopt;
}

}  // namespace velmora
