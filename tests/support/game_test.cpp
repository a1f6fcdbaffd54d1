/*
 * Keeps at most one game running, on options and a folder that outlive it, so a restarted game
 * finds the earlier save.
 */
#include "support/game_test.h"

#include <sstream>

#include "playtest/script.h"

namespace velmora::test {

GameTest::GameTest() {
    TakeErrors();
    options.session.platform.dataFolder = folder.Path();
}

GameTest::~GameTest() {
    // Ends the game before the check, so errors reported during its shutdown count too.
    game.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::Start() {
    if (game) {
        DateTime& now = options.session.platform.simulation->now;
        // The later time wins: a clock the test moved ahead stays, otherwise the game's own time
        // carries over.
        now = std::max(now, game->Now());
        game->Quit();
    }
    game.emplace(options);
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    playtest::RunScript(game.value(), lines, "script");
}

void GameTest::EditSave(const std::function<void(platform::PreferenceStore&)>& edit) {
    const platform::DesktopPlatform desktop(options.session.platform);
    edit(Services().preferences);
    EXPECT_TRUE(Services().preferences.Save());
}

}  // namespace velmora::test
