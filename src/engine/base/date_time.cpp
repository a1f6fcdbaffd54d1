/*
 * Converts ticks to and from calendar fields and text. std::chrono does the calendar arithmetic,
 * on days shifted between the two epochs. The constructor from fields and TryParse both build
 * their result in Compose, the one place that validates a date. ToString goes the other way: it
 * cuts the pattern into quoted text and runs of one character, and Field turns each run into text.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/base/strings.h"

namespace velmora {
namespace {

constexpr int kLastYear = 9999;
// Day 0 is 0001-01-01 here but 1970-01-01 in std::chrono. Calendar subtracts this difference and
// Compose adds it.
constexpr std::int64_t kDaysBeforeUnixEpoch = DateTime::UnixEpoch().Ticks() / kTicksPerDay;

std::chrono::year_month_day Calendar(DateTime date) {
    return std::chrono::sys_days(std::chrono::days(date.Ticks() / kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked as plain integers first, because the chrono types hold small values and do not
    // preserve a number far out of range.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    // Catches days that the month lacks: 2025-02-29 passes the range checks above but is rejected
    // here.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return DateTime(days * kTicksPerDay) + TimeSpan(hour, minute, second);
}

std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator) {
    const auto pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = TryParseInt(pieces[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// The text of `count` repeats of a pattern letter.
std::string Field(DateTime date, char letter, std::size_t count) {
    // The repeat count is the minimum width: 7 gives "7" for one letter and "07" for two. A longer
    // value is not cut.
    const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
    switch (letter) {
        case 'y': return padded(count <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return padded(date.Month());
        case 'd': return padded(date.Day());
        case 'H': return padded(date.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1; a plain % 12 would show midnight and noon as 0.
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        // Pads to all seven digits before cutting, so leading zeros survive: 123456 ticks become
        // "0123456", and fff gives "012". More than seven letters still give seven digits.
        case 'f': return fmt::format("{:07}", date.Ticks() % kTicksPerSecond).substr(0, count);
        case 't': return date.Hour() < 12 ? "AM" : "PM";
        default: return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr auto kLongest = static_cast<double>(DateTime::kMaxTicks / kTicksPerMillisecond);
    // NaN has to go first, since clamp would let it through to llround. Clamping before the
    // multiplication keeps the ticks within 64 bits, even when the span is then added to the last
    // date.
    if (std::isnan(milliseconds)) return {};
    return TimeSpan(std::llround(std::clamp(milliseconds, -kLongest, kLongest)) * kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = Compose(year, month, day, hour, minute, second);
    if (!date) {
        throw std::invalid_argument(
            fmt::format("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *date;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto words = Split(Trim(text), ' ');
    if (words.size() > 3) return std::nullopt;
    const bool monthFirst = Contains(words[0], "/");
    const auto date = ThreeNumbers(words[0], monthFirst ? '/' : '-');
    // A date alone means midnight.
    const auto time = ThreeNumbers(words.size() > 1 ? words[1] : "0:0:0", ':');
    if (!date || !time) return std::nullopt;

    auto [hour, minute, second] = *time;
    if (words.size() == 3) {
        const std::string half = ToUpper(words[2]);
        if ((half != "AM" && half != "PM") || hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 9 PM is 21.
        hour = hour % 12 + (half == "PM" ? 12 : 0);
    }
    const auto [first, middle, last] = *date;
    return monthFirst ? Compose(last, first, middle, hour, minute, second)
                      : Compose(first, middle, last, hour, minute, second);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto date = TryParse(text)) return *date;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 0;
        if (pattern.front() == '\'') {
            // For 'at' the closing quote is at 3, so two characters are copied and four consumed.
            // Without a closing quote the rest of the pattern is copied.
            const auto close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            length = std::min(close + 1, pattern.size());
        } else {
            // The run holds at least one character, so each pass shortens the pattern and the loop
            // ends.
            length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            text += Field(*this, pattern.front(), length);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

}  // namespace velmora
