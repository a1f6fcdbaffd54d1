/*
 * Builds the tables from their CSV sources, then a new player on top of them.
 */
#include "support/tables_test.h"

#include "engine/assets/data_folder.h"
#include "player/game_data.h"
#include "player/new_player.h"
#include "tables/all_tables.h"
#include "tables/file/table_file.h"
#include "tables/table.h"

namespace velmora::test {

void LoadShippedGame() {
    SetTableOverlay(VELMORA_TABLE_SOURCES);
    CreateAllTables();
    // The overlay covers only the creation of the tables, and is cleared before a load error can
    // throw.
    SetTableOverlay({});
    if (const auto error = TableLoadError()) throw Error(*error);

    const DateTime now = platform::Simulation{}.now;
    GameData& data = *Node::Create("GameData(Clone)")->Add<GameData>();
    data.charList = StartingHeroes(now);
    // The profile is made from the heroes, so the list must be filled first.
    data.userInfo = NewProfile(data.charList, "TESTPLAYER01", "1.0.0", now);
    data.isReady = data.isReadyUserInfo = true;
}

std::string ShippedTableText(std::string_view fileName) {
    return std::string(TableTextOfSource(ReadWholeFile(VELMORA_TABLE_SOURCES "/" + TableStem(fileName) + ".csv")));
}

}  // namespace velmora::test
