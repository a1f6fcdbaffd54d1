/*
 * Checks number parsing, splitting, replacing and URL escaping on plain strings.
 */
#include "engine/base/strings.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-1.5E2"), -150.0f);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    // Surrounding blanks and one sign are allowed, but anything left over refuses the whole text.
    // 2147483648 is one above the largest int.
    for (const char* text : {"", " ", "1.0", "12a", "1 2", "+-1", "2147483648", "0x10"}) {
        EXPECT_FALSE(TryParseInt(text)) << text;
    }
    for (const char* text : {"1,5", "nan", "inf", "1e39", "1.5f"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceDoesNotRescan) {
    EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST(Strings, UrlEscapingGoesByBytes) {
    // The accented letter is two bytes in UTF-8 and so gives two escapes.
    EXPECT_EQ(UrlEscape("a b&é+~"), "a%20b%26%C3%A9%2B~");
    EXPECT_EQ(UrlUnescape("a+b%26%c3%A9"), "a b&é");
    // An incomplete or malformed escape stays in the text as it is.
    EXPECT_EQ(UrlUnescape("100% %zz %4"), "100% %zz %4");
}

}  // namespace
}  // namespace velmora
