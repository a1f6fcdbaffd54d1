// The tuning constants, read as plain fields: `CommonTable::instance->MaxStage`. They are listed in rows/constants.inc.
// A rule that needs only the values takes a `const CommonConstants&`.
#pragma once

#include "tables/rows/common_constants.h"
#include "tables/table.h"

namespace velmora {

class CommonTable : public Table<CommonTable>, public CommonConstants {
public:
    CommonTable();

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
