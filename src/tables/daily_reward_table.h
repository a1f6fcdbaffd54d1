// The rewards for coming back, in sets of seven days.
#pragma once

#include "tables/rows/daily_info.h"
#include "tables/table.h"

namespace velmora {

class DailyRewardTable : public Table<DailyRewardTable> {
public:
    DailyRewardTable();

    std::vector<DailyRewardInfo> dailyRewardList;

    std::vector<DailyRewardInfo> GetDailyRewardListFromRewardSet(int rewardSet) const;
    /// 0 for an empty table.
    int GetLastRewardSet() const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
