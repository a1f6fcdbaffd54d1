// Players for a script or a test to start as. They are worked out from the tables, so they never go stale.
//   early  a new player who has done the tutorial
//   mid    at Easy 5-1 with the first half of the heroes, some evolved, and money to spend
//   late   at the last chapter of Hell with every hero evolved, most research done, and a fortune
#pragma once

#include "engine/base/reflect.h"

namespace velmora {
class GameData;
}
namespace velmora::platform {
struct DesktopOptions;
}

namespace velmora::playtest {

VELMORA_ENUM(PreparedSave, none, early, mid, late);

/// That share of the levels of every research that the player's heroes allow, to a player who has bought none.
void GiveResearch(GameData& data, int percent);

/// Stores that player in the data folder, unless it has a profile already. No game may be running.
void WritePreparedSave(PreparedSave save, const platform::DesktopOptions& options);

}  // namespace velmora::playtest
