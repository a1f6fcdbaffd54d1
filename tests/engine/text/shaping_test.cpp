/*
 * Checks the way from marked-up text to laid-out glyphs. ParseColorCodes takes the codes out,
 * ShapeText makes coloured glyphs and breaks lines by the rules of the language, and FitText
 * chooses wrapping and shrink for a box. The Japanese tests sweep over many widths, since a wrong
 * break may show at only a few of them, and count the distinct layouts to prove that the breaks
 * moved.
 */
#include "engine/text/shaping.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/text/color_codes.h"

namespace velmora {
namespace {

TEST(ColorCodes, OnlyWholeColourCodesAreTakenOut) {
    // A code is exactly eight hex digits in brackets, or [-], so the six digits of [FFCA3B] and
    // the hyphen in [-1234567] leave both as text. A [-] with nothing left to close is taken out
    // too.
    const std::pair<const char*, const char*> cases[] = {
        {"[FFCA3BFF]Gold 5[-]", "Gold 5"},
        {"[70a4bcff]a[-][-]b", "ab"},
        {"[Acorn] [FFCA3B]x [-1234567] [", "[Acorn] [FFCA3B]x [-1234567] ["},
        {"[[FF0000FF]a[-]]", "[a]"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(ParseColorCodes(text).plain, plain);
}

TEST(ColorCodes, ClosingARunReturnsToTheColourAroundIt) {
    const auto glyphs = ShapeText("a[FF0000FF]é[00FF0080]c[-]d[-]e", {})->glyphs;
    // Open colours nest: the first [-] goes back from 0x00FF0080 to 0xFF0000FF, and the second to
    // no colour at all.
    const std::optional<std::uint32_t> expected[] = {std::nullopt, 0xFF0000FF, 0x00FF0080, 0xFF0000FF, std::nullopt};
    ASSERT_EQ(glyphs.size(), std::size(expected));
    for (std::size_t i = 0; i < glyphs.size(); ++i) EXPECT_EQ(glyphs[i].rgba, expected[i]) << i;
}

TEST(Shaping, EveryScriptHasGlyphsInEveryLanguage) {
    for (const char* language : {"EN", "JA", "KO", "ZH_CN", "ZH_TW", "RU", "TH", "VI"}) {
        const auto shaped = ShapeText("Größe 한국어 ภาษาไทย Русский 日本語 简体 繁體 Việt", {.language = language});
        EXPECT_EQ(shaped->missingGlyphs, 0) << language;
    }
}

TEST(Shaping, KoreanBreaksBetweenWordsAndThaiWithoutSpaces) {
    EXPECT_EQ(ShapeText("가나다라 마바사아", {.language = "KO", .wrapWidth = 2})->lineCount, 2);
    EXPECT_GT(ShapeText("ปกป้องปราสาทของคุณจากศัตรู", {.language = "TH", .wrapWidth = 6})->lineCount, 1);
}

/// How many glyphs each line holds, top line first.
std::vector<int> GlyphsPerLine(const ShapedText& shaped) {
    std::vector<int> counts;
    std::optional<float> baseline;
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        // The first glyph always differs from the empty baseline, so a count exists before the
        // increment below.
        if (glyph.origin.y != baseline) counts.push_back(0);
        baseline = glyph.origin.y;
        ++counts.back();
    }
    return counts;
}

TEST(Shaping, JapaneseBreaksOnlyBetweenPhrases) {
    // コインの|数だけ|ヒーローが|登場。|手持ちの|宝箱は|無料です。 with one glyph to a letter.
    const char* text = "コインの数だけヒーローが登場。手持ちの宝箱は無料です。";
    // Running sums of the phrase lengths 4, 3, 5, 3, 4, 3 and 5, which add up to the 27 glyphs
    // checked below. That check is what lets a glyph count serve as a letter index.
    const std::set<int> phraseStarts = {0, 4, 7, 12, 15, 19, 22};
    std::set<std::vector<int>> layouts;
    for (float width = 4.5f; width < 26; width += 0.5f) {
        const auto shaped = ShapeText(text, {.language = "JA", .wrapWidth = width});
        ASSERT_EQ(shaped->glyphs.size(), 27u);
        int start = 0;
        for (const int count : GlyphsPerLine(*shaped)) {
            EXPECT_TRUE(phraseStarts.contains(start)) << "a line starts at letter " << start << " at width " << width;
            start += count;
        }
        layouts.insert(GlyphsPerLine(*shaped));
    }
    EXPECT_GT(layouts.size(), 4u);  // the widths tried do move the breaks

    // In another language the same letters break anywhere, and other scripts break as they did.
    const auto chinese = ShapeText(text, {.language = "ZH_CN", .wrapWidth = 6.5f});
    // A break after six letters falls inside 数だけ, letters 4 to 6, which Japanese keeps whole.
    EXPECT_EQ(GlyphsPerLine(*chinese).front(), 6);
    EXPECT_EQ(GlyphsPerLine(*ShapeText("Ten heroes wait inside", {.language = "JA", .wrapWidth = 9})),
              GlyphsPerLine(*ShapeText("Ten heroes wait inside", {.language = "EN", .wrapWidth = 9})));
}

TEST(Shaping, JapaneseKeepsWholeTheWordsThatThePhraseFinderSplits) {
    struct Case {
        const char* text;
        std::vector<std::string_view> words;
    };
    const Case cases[] = {
        {"モンスターが城に迫っている！ヒーローを送り出し、敵陣を攻め落とそう。",
         {"迫っている", "送り出し", "攻め落とそう"}},
        {"オート（星3で解放）、バトル速度、追従カメラの切り替え。", {"星3", "バトル速度"}},
        {"マナの上限と回復速度がアップ。", {"回復速度"}},
        {"カードをタップし、マナで召喚。上下にドラッグで第2デッキへ。", {"タップし", "第2デッキ"}},
        {"コインの数だけヒーローが登場。手持ちの宝箱は無料で開けられます。", {"開けられます"}},
    };
    for (const auto& [text, words] : cases) {
        const std::string_view whole = text;
        std::set<std::vector<std::string>> layouts;
        for (float width = 3; width < 30; width += 0.25f) {
            const auto shaped = ShapeText(text, {.language = "JA", .wrapWidth = width});
            std::size_t start = 0;
            for (const std::string& line : shaped->lines) {
                // Lines have to give the text back byte for byte, or start would no longer be the
                // true offset of the next line.
                ASSERT_EQ(whole.substr(start, line.size()), line);
                for (const std::string_view word : words) {
                    // Each word must occur in its text: for an absent one find gives npos, which
                    // no start exceeds, and the check would hold at every width. A line may start
                    // at the word itself, but not further in.
                    const std::size_t at = whole.find(word);
                    EXPECT_FALSE(start > at && start < at + word.size())
                        << "\"" << whole.substr(start) << "\" starts a line inside " << word << " at width " << width;
                }
                start += line.size();
            }
            EXPECT_EQ(start, whole.size());
            layouts.insert(shaped->lines);
        }
        EXPECT_GT(layouts.size(), 3u) << text;  // it does still break
    }
}

TEST(Shaping, BrokenUtf8IsShownAndNotFatal) {
    // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which z is not.
    EXPECT_GE(ShapeText("a\xff\xc3z", {})->glyphs.size(), 2u);
}

TEST(Shaping, WrappedLinesAreAboutEquallyLong) {
    for (const char* text : {"Ten heroes wait in the old inn", "手持ちの宝箱は無料で開けられます。"}) {
        const float width = ShapeText(text, {})->size.x;
        const FittedText fitted = FitText(text, {}, {width * 0.95f, 0}, true);
        EXPECT_EQ(fitted.shaped->lineCount, 2) << text;
        // Filling the first line as far as it goes could reach 0.95 of the full width, so 0.65
        // demands balanced lines.
        EXPECT_LT(fitted.shaped->size.x, width * 0.65f) << text;
    }
}

TEST(Shaping, TextWrapsWhereThereIsRoomAndShrinksOtherwise) {
    struct Case {
        const char* text;
        glm::vec2 box;
        int lines;
        bool shrunk;
    };
    // Height decides between wrapping and shrinking: at width 9, a height of 1.2 keeps one line
    // and shrinks it, while 3 takes two lines at full size. A height of 0 sets no limit.
    const Case cases[] = {
        {"Ten heroes wait inside", {30, 1}, 1, false},  {"Ten heroes wait inside", {9, 1.2f}, 1, true},
        {"Ten heroes wait inside", {9, 3}, 2, false},   {"Ten heroes wait inside", {9, 0}, 2, false},
        {"Ten heroes wait inside", {6, 2.2f}, 2, true}, {"Unzerbrechlichkeit", {5, 9}, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.box.x << " x " << test.box.y);
        const FittedText fitted = FitText(test.text, {}, test.box, true);
        EXPECT_EQ(fitted.shaped->lineCount, test.lines);
        EXPECT_EQ(fitted.shrink < 1, test.shrunk);
        EXPECT_LE(fitted.shaped->size.x * fitted.shrink, test.box.x + 0.001f);
    }
}

}  // namespace
}  // namespace velmora
