// The texts: English has every key that the code spells out, and every other language matches English.
#include <gmock/gmock.h>
#include <toml++/toml.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

#include "core/names/filled_texts.h"
#include "core/utils/my_utils.h"
#include "engine/assets/data_folder.h"
#include "engine/text/format.h"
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

/// The arguments of the call whose "(" is at `open`, as they are written, or nothing if it does not close.
std::optional<std::vector<std::string>> ArgumentsAt(std::string_view code, std::size_t open) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        const char character = code[at];
        if (character == '"' || character == '\'') {
            const std::size_t end = at;
            for (++at; at < code.size() && code[at] != character; ++at) at += code[at] == '\\';
            arguments.back() += code.substr(end, at - end + 1);
            continue;
        }
        depth += character == '(' || character == '[' || character == '{';
        depth -= character == ')' || character == ']' || character == '}';
        if (depth == 0) return arguments;
        if (depth == 1 && character == ',') {
            arguments.emplace_back();
        } else if (depth > 1 || character != '(') {
            arguments.back() += character;
        }
    }
    return std::nullopt;
}

// A text that the code fills must be listed with as many values as the code gives it, or its places go unchecked.
// A key that the code puts together from a literal stem needs a row for the stem.
TEST(ShippedTexts, TheListOfFilledTextsGivesEachTheValuesThatTheLiveCodeFillsItWith) {
    const std::regex call(R"(\bTr\()");
    const std::regex literal(R"re(^\s*(?:Format\()?"([A-Z]\w*)/(\w*)(\{|"\s*(\+)?))re");
    int found = 0;
    for (const std::string& path : FilesBelow(VELMORA_SOURCES, ".cpp")) {
        if (path.find("unused") != std::string::npos) continue;
        const std::string code = ReadWholeFile(path);
        for (auto match = std::sregex_iterator(code.begin(), code.end(), call); match != std::sregex_iterator();
             ++match) {
            const auto arguments = ArgumentsAt(code, match->position() + match->length() - 1);
            ASSERT_TRUE(arguments) << path << ": a call that does not close";
            std::smatch key;
            if (arguments->size() < 2 || !std::regex_search(arguments->front(), key, literal)) continue;
            ++found;
            const bool isStem = key[3] == "{" || key[4].matched;
            EXPECT_EQ(FilledValues(key[2].str(), key[1].str()), std::ssize(*arguments) - 1)
                << key[1] << "/" << key[2] << (isStem ? "…" : "") << " in " << path;
        }
    }
    EXPECT_GT(found, 30);
}

class EachLanguage : public testing::TestWithParam<std::string_view> {};

TEST_P(EachLanguage, FillsEveryTextWithTheValuesThatTheGameGivesIt) {
    for (const auto& [name, text] : ReadTexts(GetParam())) {
        const std::size_t slash = name.find('/');
        const std::optional<int> values = FilledValues(name.substr(slash + 1), name.substr(0, slash));
        if (values) EXPECT_EQ(WhyCannotFill(text, *values), std::nullopt) << name;
    }
}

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
