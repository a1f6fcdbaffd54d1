// The shipped tables, read from their CSV sources, and a new player: what tests of the game's rules start from.
#pragma once

#include <string>
#include <string_view>

#include "support/platform_test.h"

namespace velmora::test {

/// Creates all the tables, and a ready GameData with the starting heroes, in the current World. It needs no platform.
void LoadShippedGame();

/// The plain text of a table, by its file name (MyStrings::CharTableFileName).
std::string ShippedTableText(std::string_view fileName);

class TablesTest : public PlatformTest {
protected:
    TablesTest() { LoadShippedGame(); }
};

}  // namespace velmora::test
