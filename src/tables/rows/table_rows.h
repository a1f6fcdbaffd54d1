// The rows of all twenty tables as their readers give them, for the rules that only several tables together can break.
// The game points them at its tables and the bake at what it read of the sources, so that both judge the same rules.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/file/table_sheet.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/art_names.h"
#include "tables/rows/buff_reward_info.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/daily_info.h"
#include "tables/rows/lab_buff_info.h"
#include "tables/rows/pvp_info.h"
#include "tables/rows/shop_info.h"
#include "tables/rows/skill_info.h"
#include "tables/rows/stage_info.h"
#include "tables/rows/table_list.h"

namespace velmora {

/// What a table's cells note besides its rows.
struct TableNotes {
    const char* fileName;
    std::size_t rowCount;  ///< The header not counted.
    /// The rows of other tables that its cells name, to be looked up once every table is read.
    std::span<const CellReference> references;
};

/// What a table's reader makes of it, as the rules see it: a list of rows as a span, a single record by its address.
template <class Row>
std::span<const Row> ViewOf(const std::vector<Row>& rows) {
    return rows;
}
inline const CommonConstants* ViewOf(const CommonConstants& constants) {
    return &constants;
}
/// What `read` makes of a sheet.
template <auto read>
using ReadRows = decltype(read(std::declval<const TableSheet&>()));

/// Each in file order, so that the n-th element is the row after n others.
struct TableRows {
    /// Of each table, in any order.
    std::span<const TableNotes> notes;
    /// What the cells are judged against outside the tables.
    const NamedAssets* assets = nullptr;
#define VELMORA_TABLE_VIEW(Class, fileName, rows, read, loaded) decltype(ViewOf(std::declval<ReadRows<read>>())) rows{};
    VELMORA_EACH_TABLE(VELMORA_TABLE_VIEW)
#undef VELMORA_TABLE_VIEW
};

/// A rule across tables was broken. It names the place as a bad cell does, and keeps the file, whose table is refused.
class RowsError : public TableError {
public:
    RowsError(const char* fileName, const std::string& message) : TableError(message), _fileName(fileName) {}
    const char* FileName() const { return _fileName; }

private:
    const char* _fileName;
};

/// Throws a RowsError for the row after `index` others of a table, and its column.
[[noreturn]] void FailRowOf(const char* fileName, std::size_t index, std::string_view column, std::string_view problem);

/// Throws a RowsError for the first rule across tables that the rows break.
void CheckRowsAgree(const TableRows& rows);

}  // namespace velmora
