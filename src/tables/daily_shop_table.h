// The offers of the daily shop, by shop day.
#pragma once

#include "tables/rows/shop_info.h"
#include "tables/table.h"

namespace velmora {

class DailyShopTable : public Table<DailyShopTable> {
public:
    DailyShopTable();

    std::vector<DailyShopInfo> dailyShopList;

    std::vector<DailyShopInfo> GetDailyShopInfoByDay(int day) const;
    /// 0 for an empty table.
    int GetLastDay() const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
