// The running game in the lobby, with a new player who is past the tutorial.
#pragma once

#include "core/popups/popup_manager.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_setting_manager.h"
#include "player/game_data.h"
#include "support/game_test.h"

namespace velmora::test {

// SetUp runs before each test, so changes to the player's record start from the same prepared
// save. Tests edit that record through the helpers and then tap their way to a screen.
class HeroesTest : public GameTest {
protected:
    void SetUp() override {
        options.save = playtest::PreparedSave::early;
        options.session.runtime.size = {1920, 1080};
        Start();
        Play("wait-for Lobby\n wait 1");
    }

    static GD_UserInfo& Profile() { return GameData::instance->userInfo; }
    // Returns a copy: editing it changes nothing in the game until Change stores it.
    static GD_Char Hero(std::string_view objectId) { return GameData::instance->GetGDCharFromObjectId(objectId); }
    static void Change(std::string_view objectId, const std::function<void(GD_Char&)>& change) {
        GD_Char hero = Hero(objectId);
        change(hero);
        GameData::instance->SetGDChar(hero);
    }
    static void SetMoney(int gold, int gems) {
        Profile().Gold = gold;
        // Gems are held in two purses. Emptying one makes the total exactly the number asked for.
        Profile().Cash = 0;
        Profile().FreeCash = gems;
    }
    // The node has to exist, shown or hidden. To check that there is none, ask Find itself.
    static bool IsShown(std::string_view path) { return Node::Root().Find(path)->ActiveInHierarchy(); }
    static std::size_t OpenPopups() { return PopupManager::instance->GetPopupStack().size(); }

    /// Taps each in turn, and lets the screen settle.
    void Tap(std::initializer_list<std::string_view> nodes) {
        for (const std::string_view node : nodes) Play("tap " + std::string(node) + "\n wait 0.4");
    }
};

}  // namespace velmora::test
