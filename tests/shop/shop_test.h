// The running game, in the lobby, as a player who has finished the tutorial.
#pragma once

#include "player/game_data.h"
#include "support/game_test.h"

namespace velmora::test {

class ShopTest : public GameTest {
protected:
    ShopTest() { options.save = playtest::PreparedSave::early; }

    void StartInLobby() {
        Start();
        Play("wait-for Lobby\n wait 2");
    }
    static GD_UserInfo& Profile() { return GameData::instance->userInfo; }
    /// Empty when the data folder has no such file.
    static std::string FileText(std::string_view name) { return Services().files.Read(name).value_or(""); }
};

}  // namespace velmora::test
