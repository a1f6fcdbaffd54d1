// A cell that names a row of another table, which can be looked up only once every table has loaded.
#pragma once

#include <cstddef>
#include <string>

namespace velmora {

/// What a cell can name. A hero is one of the collection, at the head of the character table; a stage goes by its
/// number.
enum class Referent { Character, Hero, Stage };

struct CellReference {
    Referent to;
    std::size_t line;  ///< The header is line 0.
    std::string column;
    std::string id;
    std::string whose;  ///< The constant that the id is taken from, which a refusal names; empty for a column of ids.
};

}  // namespace velmora
