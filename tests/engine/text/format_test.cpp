/*
 * Pins down how numbers turn into text and how patterns take them in. ToText is held to a table of
 * values and styles, and Format to whole patterns, where a malformed one throws. WhyCannotFill
 * judges a pattern by the number of arguments alone and answers with a reason.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>

namespace velmora {
namespace {

// Halves round away from zero on the decimal number as written: 2.675 gives 2.68 although the
// nearest double lies just below it. A negative number that rounds to zero loses its sign.
TEST(Format, WritesNumbersInEachStyle) {
    const struct {
        FormatArgument value;
        const char* style;
        const char* text;
    } cases[] = {
        {2.5, "F0", "3"},
        {-2.5, "f0", "-3"},
        {-0.4, "F0", "0"},
        {1234567.4, "F0", "1234567"},
        {12.25, "f1", "12.3"},
        {2.675, "f2", "2.68"},
        {1.005f, "f2", "1.01"},
        {99.999, "f2", "100.00"},
        {1e-9, "f2", "0.00"},
        {1e17, "F0", "100000000000000000"},
        {7, "f1", "7.0"},
        {0.5, "#.##", ".5"},
        {3.10, "#.##", "3.1"},
        {3.001, "#.##", "3"},
        {0, "#.##", ""},
        {5, "00", "05"},
        {123, "00", "123"},
        {59.5f, "00", "60"},
        {-1, "D2", "-01"},
        {1234567, "n0", "1,234,567"},
        {171, "x2", "ab"},
        {10, "X2", "0A"},
        {1.3f, "", "1.3"},
        {0.1 + 0.2, "", "0.3"},
        {100.0f, "", "100"},
        {-0.0, "", "0"},
        {std::numeric_limits<int64_t>::min(), "D2", "-9223372036854775808"},
        {std::numeric_limits<float>::infinity(), "f2", "Infinity"},
    };
    for (const auto& each : cases) EXPECT_EQ(ToText(each.value, each.style), each.text) << each.style;
}

TEST(Format, FillsPlacesInAnyOrderAndLeavesArgumentsAlone) {
    // Text put in by an argument is not searched for places, so the third argument stays {0}.
    EXPECT_EQ(Format("{1}d{0:00}h {1} {{x}} {2}", 5, 1, std::string("{0}")), "1d05h 1 {x} {0}");
}

TEST(Format, RejectsMalformedPatterns) {
    // The only argument is 1.5, so {1} has nothing to take and D2 fails on the value.
    for (const char* pattern : {"{1}", "{-1}", "{}", "{0", "0}", "{0:q}", "{0:D2}", "{0:f999999}"}) {
        EXPECT_THROW(Format(pattern, 1.5), std::invalid_argument) << pattern;
    }
}

TEST(Format, TellsWhyAPatternCannotBeFilledWithSoManyNumbers) {
    // D2 passes here, as only the count is known and no value can contradict it.
    const std::tuple<const char*, int, std::optional<std::string>> cases[] = {
        {"Chapter {0}", 1, std::nullopt},
        {"{1} of {0:D2}, {{5}}", 2, std::nullopt},
        {"No places", 0, std::nullopt},
        {"Chapter {5}", 1, "no argument for {5}"},
        {"Chapter {0}", 0, "no argument for {0}"},
        {"Chapter {0", 1, "unmatched brace"},
        {"50% off}", 1, "unmatched brace"},
        {"{0:q}", 1, "{0:q}: unknown style"},
    };
    for (const auto& [pattern, count, reason] : cases) EXPECT_EQ(WhyCannotFill(pattern, count), reason) << pattern;
}

}  // namespace
}  // namespace velmora
