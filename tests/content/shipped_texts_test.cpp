// The texts: English has every key that the code spells out, and every other language matches English.
#include <gmock/gmock.h>
#include <toml++/toml.h>

#include <map>
#include <regex>
#include <set>

#include "core/utils/my_utils.h"
#include "engine/assets/data_folder.h"
#include "engine/text/shaping.h"

namespace velmora {
namespace {

/// By "Sheet/KEY".
using Texts = std::map<std::string, std::string>;

Texts ReadTexts(std::string_view language) {
    Texts texts;
    for (const auto& [sheet, table] : toml::parse_file(DataPath("text/" + std::string(language) + ".toml"))) {
        for (const auto& [key, text] : *table.as_table()) {
            texts[std::string(sheet.str()) + "/" + std::string(key.str())] = text.value_or("");
        }
    }
    return texts;
}

std::multiset<std::string> FindAll(const std::string& text, const std::regex& pattern, int group = 0) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), {}};
}

TEST(ShippedTexts, EnglishHasEveryKeyThatTheLiveCodeSpellsOut) {
    const Texts english = ReadTexts("EN");
    std::set<std::string> sheets;
    for (const auto& [key, text] : english) sheets.insert(key.substr(0, key.find('/')));

    // A literal that something is added to is only the stem of a key.
    const std::regex literal(R"re("([A-Z]\w+/[\w.]*[^\W_])"(?!\s*\+))re");
    int found = 0;
    for (const std::string& path : FilesBelow(VELMORA_SOURCES, ".cpp")) {
        if (path.find("unused") != std::string::npos) continue;
        for (const std::string& key : FindAll(ReadWholeFile(path), literal, 1)) {
            if (!sheets.contains(key.substr(0, key.find('/')))) continue;
            ++found;
            EXPECT_TRUE(english.contains(key)) << key << " in " << path;
        }
    }
    EXPECT_GT(found, 0);
}

class EachLanguage : public testing::TestWithParam<std::string_view> {};

TEST_P(EachLanguage, HasTheKeysPlaceholdersAndColourCodesOfEnglishAndAGlyphForEveryLetter) {
    const Texts english = ReadTexts("EN"), texts = ReadTexts(GetParam());
    const std::regex markup(R"(\{[^}]*\}|\[([0-9A-Fa-f]{8}|-)\])");
    size_t untranslated = 0;
    for (const auto& [key, text] : texts) {
        const auto original = english.find(key);
        ASSERT_NE(original, english.end()) << key << " is no English key";
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(FindAll(text, markup), FindAll(original->second, markup)) << key;
        EXPECT_EQ(ShapeText(text, {.language = std::string(GetParam())})->missingGlyphs, 0) << key;
        untranslated += text == original->second;
    }
    for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << key;
    // Names and loan words may stay as they are, but not a whole file.
    if (GetParam() != "EN") EXPECT_LT(untranslated, english.size() / 8);
}

INSTANTIATE_TEST_SUITE_P(ShippedTexts, EachLanguage,
                         testing::ValuesIn(MyUtils::SupportedLanguages().begin(), MyUtils::SupportedLanguages().end()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace velmora
