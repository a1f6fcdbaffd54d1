// The shipped texts of every language, read from the files themselves. It stands apart from the rest of GameTest and
// reads nothing of the game: a program that links only the engine may pull this file in for the text library's type
// information, and must not need the whole game with it.
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/data_folder.h"
#include "support/game_test.h"

namespace velmora::test {

std::vector<std::pair<std::string, std::string>> GameTest::InEveryLanguage(std::string_view sheetAndKey) {
    static const auto shipped = [] {
        std::vector<std::pair<std::string, toml::table>> languages;
        for (const auto& file : std::filesystem::directory_iterator(DataPath("text"))) {
            if (file.path().extension() != ".toml") continue;
            languages.emplace_back(file.path().stem().string(), toml::parse_file(file.path().string()));
        }
        if (languages.empty()) throw std::runtime_error("no texts in " + DataPath("text"));
        std::ranges::sort(languages, {}, [](const auto& language) { return language.first; });
        return languages;
    }();
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [code, table] : shipped) {
        texts.emplace_back(code, table.at_path(sheetAndKey).value_or(std::string()));
    }
    return texts;
}

}  // namespace velmora::test
