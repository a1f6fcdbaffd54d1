#include "support/game_test.h"

#include <toml++/toml.h>

#include <sstream>

#include "core/utils/my_utils.h"
#include "engine/assets/data_folder.h"
#include "playtest/script.h"

namespace velmora::test {

GameTest::GameTest() {
    TakeErrors();
    options.session.platform.dataFolder = folder.Path();
}

GameTest::~GameTest() {
    game.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::Start() {
    if (game) {
        DateTime& now = options.session.platform.simulation->now;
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

std::vector<std::pair<std::string, std::string>> GameTest::InEveryLanguage(std::string_view sheetAndKey) {
    static const auto shipped = [] {
        std::vector<std::pair<std::string, toml::table>> languages;
        for (const std::string_view code : MyUtils::SupportedLanguages()) {
            languages.emplace_back(code, toml::parse_file(DataPath("text/" + std::string(code) + ".toml")));
        }
        return languages;
    }();
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [code, table] : shipped) {
        texts.emplace_back(code, table.at_path(sheetAndKey).value_or(std::string()));
    }
    return texts;
}

}  // namespace velmora::test
