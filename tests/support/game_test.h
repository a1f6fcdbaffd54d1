// A fixture that runs the real game, headless, on a fresh data folder:
//
//     Start();
//     Play("wait-for Lobby\n tap Shop");
//     EXPECT_EQ(GameData::instance->userInfo.Gold, 500);
//
// A command that fails, or an error that the game reports, throws and so fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/base/error.h"
#include "platform/services.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace velmora::test {

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    static const platform::Services& Services() { return platform::Current(); }

    /// Starts the game with `options` as they are now. A game that is running quits first, and the clock goes on.
    void Start();
    void Play(const std::string& script);
    /// Changes the save while the game is not running.
    void EditSave(const std::function<void(platform::PreferenceStore&)>& edit);
    /// The shipped text of "Sheet.KEY" in each language, by language code, for a label to try with `SetLanguage`.
    static std::vector<std::pair<std::string, std::string>> InEveryLanguage(std::string_view sheetAndKey);

    TempFolder folder;
    playtest::DriverOptions options;
    /// `game->Step(3)`, `game->Tap("Shop")`, `game->WaitUntil(…)`, `game->Kill()`.
    std::optional<playtest::Driver> game;
};

}  // namespace velmora::test
