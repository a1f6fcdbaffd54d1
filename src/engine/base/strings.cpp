/*
 * Searches, cuts, recases, parses and percent-codes texts. Both whitespace trimming and number
 * parsing rest on Trimmed, and the Parse forms are TryParse with a throw in place of an empty
 * answer. Inputs are views that must outlive the call only, as the public functions return values
 * of their own.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velmora {
namespace {

// The result points into the caller's text. A blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Adds the distance between the two first letters to characters in the 26-letter range, so 'A' +
// 32 gives 'a' and 'Z' + 32 gives 'z'. Bytes of multi-byte UTF-8 characters lie outside both
// ranges and stay whole.
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& character : result) {
        if (character >= fromA && character <= fromA + ('z' - 'a')) character += toA - fromA;
    }
    return result;
}

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a leading "-" but no "+", so one plus is dropped here. "+-5" keeps its plus
    // and is thereby refused, where dropping it would let it pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // "12px" stops before `last` and is refused, as is a value that overflows the type. The finite
    // test is for decimals, since from_chars reads "inf" and "nan" as numbers.
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

template <typename Number>
Number Parse(std::string_view text) {
    if (const auto value = TryParse<Number>(text)) return *value;
    throw std::invalid_argument(
        fmt::format("\"{}\" is not {}", text, std::is_integral_v<Number> ? "a whole number in range" : "a number"));
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at 0 again and again without using up any text.
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // The scan goes on behind the match, so inserted text is never searched: "aaa" with "aa"
        // to "b" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::int64_t ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string result;
    for (const char character : text) {
        if (kUnreserved.find(character) != std::string_view::npos) {
            result += character;
        } else {
            // Without the cast, a byte above 127 could be negative and print with a minus sign.
            // "é" is the bytes C3 A9 and becomes "%C3%A9".
            result += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return result;
}

std::string UrlUnescape(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must lie within the text and both must be read: "%4G" stops after one, so
        // its "%" is copied as it stands. "%41" gives "A", and skipping its digits keeps output
        // from being decoded twice: "%2541" ends as "%41".
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            at += 2;
        } else {
            result += text[at] == '+' ? ' ' : text[at];
        }
    }
    return result;
}

}  // namespace velmora
