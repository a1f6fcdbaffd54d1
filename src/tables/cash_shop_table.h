// The gem packs that the platform store sells.
#pragma once

#include "tables/rows/shop_info.h"
#include "tables/table.h"

namespace velmora {

class CashShopTable : public Table<CashShopTable> {
public:
    CashShopTable();

    std::vector<CashShopInfo> cashShopList;

    /// By GoogleStoreId. Throws when no row has it.
    const CashShopInfo& GetCashShopInfo(std::string_view productId) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
