// The texts: English has every key that the code spells out, and every other language matches English.
#include <gmock/gmock.h>
#include <toml++/toml.h>

#include <map>
#include <regex>
#include <set>

#include "core/utils/my_utils.h"
#include "engine/assets/data_folder.h"
#include "engine/text/shaping.h"
#include "tables/rows/buff_info.h"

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

/// Every member but None has a text under its own name. A buff's text fills in only its amount {0}, sign {1} and
/// target {2}, and may colour spans in the three buff colours, each closed before the next opens; a target is plain.
template <class E>
void ExpectEveryMemberNamed(const Texts& texts, const std::string& sheet, const std::set<std::string>& placeholders,
                            const std::set<std::string>& colours) {
    const std::regex markup(R"(\{[^}]*\}|\[([0-9A-Fa-f]{8}|-)\])");
    for (const E member : EnumValues<E>()) {
        if (member == E::None) continue;
        const std::string key = sheet + "/" + EnumName(member);
        const auto text = texts.find(key);
        if (text == texts.end()) {
            ADD_FAILURE() << key << " is missing";
            continue;
        }
        bool open = false;
        const std::string& line = text->second;
        for (auto match = std::sregex_iterator(line.begin(), line.end(), markup); match != std::sregex_iterator();
             ++match) {
            const std::string code = match->str();
            if (code.starts_with('{')) {
                EXPECT_TRUE(placeholders.contains(code)) << key << ": " << code;
            } else if (code == "[-]") {
                EXPECT_TRUE(open) << key << ": a colour ends that was never opened";
                open = false;
            } else {
                EXPECT_TRUE(colours.contains(code)) << key << ": " << code;
                EXPECT_FALSE(open) << key << ": " << code << " opens inside another colour";
                open = true;
            }
        }
        EXPECT_FALSE(open) << key << ": a colour is left open";
    }
}

TEST_P(EachLanguage, NamesEveryBuffAndTarget) {
    const Texts texts = ReadTexts(GetParam());
    ExpectEveryMemberNamed<BuffType>(texts, "BuffType", {"{0}", "{1}", "{2}"},
                                     {"[70A4BCFF]", "[54BB84FF]", "[7D8DA0FF]"});
    ExpectEveryMemberNamed<TargetType>(texts, "TargetType", {}, {});
}

INSTANTIATE_TEST_SUITE_P(ShippedTexts, EachLanguage,
                         testing::ValuesIn(MyUtils::SupportedLanguages().begin(), MyUtils::SupportedLanguages().end()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace velmora
