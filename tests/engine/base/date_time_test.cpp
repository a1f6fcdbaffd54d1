/*
 * Checks dates and time spans at their edges: the ends of the calendar, leap days, rounding and
 * the two text forms. A date is a count of ticks, 10,000,000 to the second, from the first day of
 * year 1.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 3, 1).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0).AddHours(1.5), DateTime(2024, 2, 29, 0, 30, 0));
    // The last digit must survive the addition, which it would not if the ticks went through a
    // double.
    EXPECT_EQ(DateTime(639'000'000'000'000'001).AddSeconds(1).Ticks(), 639'000'000'010'000'001);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    // Going past either end stops at the first or last moment instead of throwing or wrapping
    // round.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e300).ToString(), "12/31/9999 11:59:59 PM");
}

TEST(DateTime, BothStoredFormsReadBack) {
    const struct {
        DateTime date;
        const char* general;
        const char* sortable;
    } cases[] = {
        {{2026, 3, 7, 21, 5, 1}, "3/7/2026 9:05:01 PM", "2026-03-07 21:05:01"},
        {{2026, 12, 31, 12, 0, 0}, "12/31/2026 12:00:00 PM", "2026-12-31 12:00:00"},
        {{}, "1/1/0001 12:00:00 AM", "0001-01-01 00:00:00"},
    };
    // Every date is written in both forms and read back from both. Noon and midnight are among
    // them because the 12-hour form writes both as 12.
    for (const auto& [date, general, sortable] : cases) {
        EXPECT_EQ(date.ToString(), general);
        EXPECT_EQ(date.ToString("yyyy-MM-dd HH':'mm':'ss"), sortable);
        EXPECT_EQ(DateTime::Parse(general), date);
        EXPECT_EQ(DateTime::Parse(sortable), date);
    }
    // Well-formed text is refused when a part is out of range: 30 February, hour 24, 13 PM. Month
    // 258 would pass as 2 if it were cut to one byte.
    for (const char* text : {"", "soon", "2/30/2026", "2026-03-07 24:00:00", "3/7/2026 13:05:01 PM", "258/1/2026"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(TimeSpan, RoundsToTheMillisecondAndCutsItsPartsTowardZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(59.9996), TimeSpan(0, 1, 0));
    // The span is minus 1 day, 1 hour, 1 minute and 1.9 seconds. Every part carries the sign, and
    // the seconds are cut to -1, not rounded to -2.
    const TimeSpan span = TimeSpan::FromSeconds(-90061.9);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -1, -1, -1));
}

}  // namespace
}  // namespace velmora
