// The hero chests.
#pragma once

#include "tables/rows/shop_info.h"
#include "tables/table.h"

namespace velmora {

// Read overrides a hook of Table, so loading starts through that base and not here.
class ChestShopTable : public Table<ChestShopTable> {
public:
    ChestShopTable();

    std::vector<ChestShopInfo> chestShopList;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
