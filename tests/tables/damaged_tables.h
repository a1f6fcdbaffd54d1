// The shipped tables with one thing damaged, as a content author might leave them: each must be refused at the load,
// naming the table, the row and the column, before anything can use it, and the bake must refuse the source the same
// way. A file of cases instantiates `DamagedTables` with a table of them.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/platform_test.h"

namespace velmora::test {

/// The shipped source of a table, by its stem: "res_data_0020".
std::string Shipped(std::string_view stem);

/// A table's source with one cell changed: in the row that begins with `rowStart`, the cell of `column`.
std::string WithCell(const std::string& text, std::string_view rowStart, std::string_view column,
                     std::string_view value);
/// The source without that column, as if the author had deleted it.
std::string WithoutColumn(std::string_view stem, std::string_view column);
/// The header and the first `count` rows.
std::string FirstRows(std::string_view stem, std::size_t count);
/// The source with its lines, the header being line 0, changed by `edit`.
std::string WithLines(std::string_view stem, const std::function<void(std::vector<std::string>&)>& edit);
/// Takes out the lines that begin with `start`.
void Erase(std::vector<std::string>& lines, std::string_view start);
/// The constants with the row of `name` holding `value`, as a spreadsheet writes it.
std::string WithConstant(std::string_view name, std::string_view value);

/// Whether the bake judges the slip. Some rules across tables are judged by the game alone.
enum class Judged { ByBoth, ByTheGame };

struct Damage {
    const char* name;
    const char* stem;
    std::string source;
    std::string told;  ///< How the refusal begins.
    Judged judged = Judged::ByBoth;
};

void PrintTo(const Damage& damage, std::ostream* out);

/// The slip of one cell of a shipped table: in the row that begins with `rowStart`, the cell of `column` holds `value`.
Damage CellSlip(const char* name, const char* stem, std::string_view rowStart, std::string_view column,
                std::string_view value, std::string told, Judged judged = Judged::ByBoth);

/// What the bake refuses of the shipped sources with `source` in place of the one of `stem`, or nothing.
std::optional<std::string> BakeRefusal(std::string_view stem, const std::string& source);

/// Each case of a table is called by its name.
inline constexpr auto ByName = [](const auto& info) { return std::string(info.param.name); };

class DamagedTables : public PlatformTest, public testing::WithParamInterface<Damage> {};

}  // namespace velmora::test
