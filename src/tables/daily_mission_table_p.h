// The daily missions.
#pragma once

#include "tables/rows/daily_info.h"
#include "tables/table.h"

namespace velmora {

// Only holds the mission rows; Read is a private override, reached through the Table base.
class DailyMissionTable_P : public Table<DailyMissionTable_P> {
public:
    DailyMissionTable_P();

    std::vector<DailyMissionInfo_P> deilyMissionList;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
