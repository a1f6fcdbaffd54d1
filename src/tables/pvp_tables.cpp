// The PvP channel and auto-play tables.
#include "core/my_strings.h"
#include "tables/lookups.h"
#include "tables/pvp_auto_play_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora {

PvPChannelTable::PvPChannelTable() : Table(MyStrings::PvPChannelTableFileName) {}

void PvPChannelTable::Read(const TableSheet& sheet) {
    pvpChannelList = ReadPvPChannelRows(sheet);
}

// Returned by value because a missing channel has no row to refer to; callers get no error and
// must recognise the empty record themselves.
PvPChannelInfo PvPChannelTable::GetPvPChannelInfo(PvPChannelId id) const {
    return ListHelper::OrEmpty(ListHelper::FindBy(pvpChannelList, &PvPChannelInfo::PvPChannelId, id));
}

PvPAutoPlayTable::PvPAutoPlayTable() : Table(MyStrings::PvPAutoTableFileName) {}

void PvPAutoPlayTable::Read(const TableSheet& sheet) {
    pvpAutoPlayList = ReadPvPAutoPlayRows(sheet);
}

// The last argument completes the error text, as in: There is no automatic play for the channel
// "X". The returned reference lasts only until Read replaces the list.
const PvPAutoPlayInfo& PvPAutoPlayTable::GetPvPAutoPlayInfo(std::string_view channelId) const {
    return RequireRow(pvpAutoPlayList, &PvPAutoPlayInfo::ChannelId, channelId, "automatic play for the channel");
}

}  // namespace velmora
