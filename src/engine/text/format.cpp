/*
 * Turns values into text and puts them in the places of a pattern. FormatList walks the pattern
 * and hands each place's style to ToText, which leaves unstyled numbers to Plain, hexadecimal to
 * fmt and the other number styles to Draw. Draw works on a Decimal, a number held as strings of
 * digits. A bad style or place throws FormatError; FormatList catches one that comes from ToText
 * and throws it anew with the whole pattern, and WhyCannotFill returns the reason instead.
 */
#include "engine/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/base/strings.h"

namespace velmora {
namespace {

using Kind = FormatArgument::Kind;

constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;

// A number as decimal digits. Rounding these, not the binary value, makes 2.675 a half that goes up.
struct Decimal {
    bool negative = false;
    std::string whole;  // without leading zeros, so empty below 1
    std::string fraction;

    // A float is written in its shortest form, so 0.1f gives "0.1" and not the longer digits of
    // its double. A double gets 15 significant digits, which makes 2.675 read 2.67500000000000
    // although its binary value lies just below.
    explicit Decimal(const FormatArgument& value) {
        std::string text = value.kind == Kind::Integer ? fmt::to_string(value.integer)
                           : value.kind == Kind::Float ? fmt::to_string(static_cast<float>(value.real))
                                                       : fmt::format("{:.14e}", value.real);
        negative = text.front() == '-';
        if (negative) text.erase(0, 1);

        int exponent = 0;
        if (const auto mark = text.find('e'); mark != std::string::npos) {
            exponent = ParseInt(text.substr(mark + 1));
            text.resize(mark);
        }
        const auto dot = std::min(text.find('.'), text.size());
        text.erase(dot, 1);
        // The place of the decimal point among the digits, which may lie outside them. 0.05 as a
        // double reads 5.0...e-02, so the point is at 1 - 2 = -1: one zero goes in front, the
        // whole part is empty and the fraction begins "05".
        const int point = static_cast<int>(dot) + exponent;
        if (point < 0) text.insert(0, -point, '0');
        if (point > std::ssize(text)) text.resize(point, '0');
        whole = text.substr(0, std::max(point, 0));
        fraction = text.substr(whole.size());
        whole.erase(0, whole.find_first_not_of('0'));
    }

    // Only the first digit dropped decides. 9.995 to two decimals drops a 5, so "99" turns into
    // "00", the 9 before the point into 0, and the carry left over puts a 1 in front: 10.00.
    void Round(std::size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, 1, '1');
        // -0.004 to two decimals has only zeros left, so it loses its sign.
        if (whole.empty() && fraction.find_first_not_of('0') == std::string::npos) negative = false;
    }
};

struct Picture {
    std::size_t minDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
};

std::string Draw(const FormatArgument& value, const Picture& picture) {
    Decimal number(value);
    // Rounds to the most decimals first; the zeros at the end then go, down to the fewest. "0.0##"
    // makes the fraction of 2.5 "500", then "5".
    number.Round(picture.maxDecimals);
    while (number.fraction.size() > picture.minDecimals && number.fraction.back() == '0') number.fraction.pop_back();

    std::string text = number.whole;
    // The whole part is empty below 1, so the zero before the point comes from here: 0.5 is "0.5"
    // in "0.0" but ".5" in "#.0".
    if (text.size() < picture.minDigits) text.insert(0, picture.minDigits - text.size(), '0');
    if (picture.grouped) {
        // Goes from right to left, so a comma put in does not shift the places still to come.
        for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
    }
    if (!number.fraction.empty()) text += "." + number.fraction;
    return number.negative ? "-" + text : text;
}

// Zeros are counted wherever they stand: "#,##0.0#" asks for at least one digit, one to two
// decimals, and grouping.
Picture ReadPicture(std::string_view style) {
    const auto dot = std::min(style.find('.'), style.size());
    const auto whole = style.substr(0, dot);
    const auto decimals = style.substr(std::min(dot + 1, style.size()));
    return {.minDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .maxDecimals = decimals.size(),
            .grouped = Contains(whole, ",")};
}

std::string Plain(const FormatArgument& value) {
    if (value.kind == Kind::Integer) return fmt::to_string(value.integer);
    // Catches negative zero as well, which would otherwise show as "-0".
    if (value.real == 0) return "0";
    return fmt::format("{:.{}G}", value.real, value.kind == Kind::Float ? 7 : 15);
}

[[noreturn]] void Reject(std::string_view pattern, std::string reason) {
    throw FormatError(pattern, std::move(reason));
}

}  // namespace

// The base is built before the member, so the message has read the reason by the time it is moved
// away.
FormatError::FormatError(std::string_view pattern, std::string reason)
    : std::invalid_argument(fmt::format("cannot format \"{}\": {}", pattern, reason)), reason(std::move(reason)) {}

std::string ToText(FormatArgument value, std::string_view style) {
    if (value.kind == Kind::Text) return std::string(value.text);
    // `real` stays 0 in an integer, so integers pass both of these tests.
    if (std::isnan(value.real)) return "NaN";
    if (std::isinf(value.real)) return value.real > 0 ? "Infinity" : "-Infinity";
    if (style.empty()) return Plain(value);
    if (style.find_first_not_of("0#.,") == std::string_view::npos) return Draw(value, ReadPicture(style));

    const std::optional<int> precision = TryParseInt(style.substr(1));
    if (style.size() > 1 && (!precision || *precision < 0 || *precision > kMaxPrecision))
        Reject(style, "unknown style");
    // A bare letter has no precision: "f" then shows 2 as "2.00", and "d" shows it as "2".
    const std::size_t decimals = precision.value_or(kDefaultDecimals);
    const std::size_t digits = std::max(precision.value_or(1), 1);

    const char letter = ToLower(style.substr(0, 1)).front();
    if (letter == 'f' || letter == 'n') return Draw(value, {1, decimals, decimals, letter == 'n'});
    if (letter != 'd' && letter != 'x') Reject(style, "unknown style");
    if (value.kind != Kind::Integer) Reject(style, "the style needs an integer");
    if (letter == 'd') return Draw(value, {.minDigits = digits});
    // A negative integer shows as its 64-bit two's complement, so -1 is sixteen f's even if it
    // came from a narrower type.
    const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value.integer), digits);
    return style.front() == 'X' ? ToUpper(hex) : hex;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            result += character;
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            result += pattern[++at];
            continue;
        }
        // The first closing brace ends the place, so a style cannot contain one. For a '}' that
        // stands alone this finds the brace itself, which is why the next line tests the character
        // too.
        const auto close = pattern.find('}', at);
        if (character == '}' || close == std::string_view::npos) Reject(pattern, "unmatched brace");

        const auto place = pattern.substr(at + 1, close - at - 1);
        const auto colon = place.find(':');
        const std::optional<int> index = TryParseInt(place.substr(0, colon));
        if (!index || *index < 0 || *index >= std::ssize(arguments)) {
            Reject(pattern, fmt::format("no argument for {{{}}}", place));
        }
        try {
            result += ToText(arguments[*index], colon == std::string_view::npos ? "" : place.substr(colon + 1));
        } catch (const FormatError& error) {
            // Puts the place before the reason, so that a number in {0:q} is reported as "{0:q}:
            // unknown style".
            Reject(pattern, fmt::format("{{{}}}: {}", place, error.reason));
        }
        at = close;
    }
    return result;
}

std::optional<std::string> WhyCannotFill(std::string_view pattern, int argumentCount) {
    // A trial run with integer zeros; a negative count is taken as none. With a count of 2, "{2}"
    // gives "no argument for {2}".
    const std::vector<FormatArgument> numbers(std::max(argumentCount, 0), FormatArgument(0));
    try {
        FormatList(pattern, numbers);
        return std::nullopt;
    } catch (const FormatError& error) {
        return error.reason;
    }
}

}  // namespace velmora
