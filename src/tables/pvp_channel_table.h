// The PvP channels, in order of rising entry power.
#pragma once

#include "tables/rows/pvp_info.h"
#include "tables/table.h"

namespace velmora {

class PvPChannelTable : public Table<PvPChannelTable> {
public:
    PvPChannelTable();

    std::vector<PvPChannelInfo> pvpChannelList;

    /// An empty record when no row has that channel.
    PvPChannelInfo GetPvPChannelInfo(PvPChannelId id) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
