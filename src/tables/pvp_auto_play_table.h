// How strongly the opponent plays in each PvP channel.
#pragma once

#include "tables/rows/pvp_info.h"
#include "tables/table.h"

namespace velmora {

class PvPAutoPlayTable : public Table<PvPAutoPlayTable> {
public:
    PvPAutoPlayTable();

    std::vector<PvPAutoPlayInfo> pvpAutoPlayList;

    /// By the name of a PvPChannelId. Throws when no row has it.
    const PvPAutoPlayInfo& GetPvPAutoPlayInfo(std::string_view channelId) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
