// The packages, and the grant of one that was bought.
#pragma once

#include "tables/rows/shop_info.h"
#include "tables/table.h"

namespace velmora {

class PackageShopTable : public Table<PackageShopTable> {
public:
    PackageShopTable();

    std::vector<PackageShopInfo> packageShopList;

    /// By GoogleStoreId. Throws when no row has it.
    const PackageShopInfo& GetPackageShopInfo(std::string_view productId) const;
    /// Adds its gold (times the gold scale), paid gems and hero chests to the profile and records the purchase.
    /// Telling the player and saving are left to the caller.
    static void GetPackgeShopReward(const PackageShopInfo& package);

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
