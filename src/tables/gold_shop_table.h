// The gold that gems buy.
#pragma once

#include "tables/rows/shop_info.h"
#include "tables/table.h"

namespace velmora {

class GoldShopTable : public Table<GoldShopTable> {
public:
    GoldShopTable();

    std::vector<GoldShopInfo> goldShopList;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
