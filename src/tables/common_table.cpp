/*
 * Loads the tuning constants by assigning over the CommonConstants base alone, which leaves the
 * Table part untouched.
 */
#include "tables/common_table.h"

#include "core/my_strings.h"

namespace velmora {

CommonTable::CommonTable() : Table(MyStrings::CommonTableFileName, Readiness::Reported) {}

void CommonTable::Read(const TableSheet& sheet) {
    static_cast<CommonConstants&>(*this) = ReadConstants(sheet);
}

}  // namespace velmora
