// What it means for the game not to be stuck: from any moment, waiting, the back key, leaving a paused battle and
// answering the title's questions lead to a lobby that works.
#pragma once

namespace velmora::playtest {

class Driver;

/// Goes to the lobby, and throws unless it then has no popup, no blocker and no button of another screen, time runs at
/// its normal speed, and the stage select opens and closes.
void GoHome(Driver& driver);

/// A battle is running, with nothing open over it.
bool IsFighting();

}  // namespace velmora::playtest
