// Timed buff rewards. The table is loaded, but nothing reads it.
#pragma once

#include "tables/rows/buff_reward_info.h"
#include "tables/table.h"

namespace velmora {

class BuffRewardTable : public Table<BuffRewardTable> {
public:
    BuffRewardTable();

    std::vector<BuffRewardInfo> BuffRewardItemList;

    /// Null when there is none.
    const BuffRewardInfo* GetBuffRewardInfo(std::string_view buffRewardId) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
