// Fills numbered places in a pattern: Format("{0}d{1:00}h", 1, 5) is "1d05h". Patterns are often translated texts,
// so they are read at run time. Halves round away from zero, and the process locale plays no part.
//
//   {0}       plain; a float shows at most 7 significant digits, a double 15
//   {0:f2}    that many decimals ("F2" is the same); {0:n0} also groups thousands
//   {0:D2}    an integer with at least that many digits; {0:x2} and {0:X2} in hexadecimal
//   {0:00}    a picture: "0" is a digit that is always shown, "#" one that is shown if it matters ({0:#.##})
//   {{ }}     a brace
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// One argument of Format. It borrows a text, so it lives no longer than the call.
struct FormatArgument {
    enum class Kind { Text, Integer, Float, Double };

    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value) {}
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    template <std::integral T>
    FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}

    Kind kind;
    std::string_view text;
    std::int64_t integer = 0;
    double real = 0;
};

/// What Format throws for a malformed pattern or a place that has no argument. `reason` leaves out the pattern.
struct FormatError : std::invalid_argument {
    FormatError(std::string_view pattern, std::string reason);

    std::string reason;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);
inline std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return FormatList(pattern, std::span(arguments.begin(), arguments.size()));
}

/// Why the pattern cannot be filled with that many whole numbers; nothing if it can. A place past the last, a brace
/// that closes nothing and a style that no number has are found; a style that only some kinds take is not.
std::optional<std::string> WhyCannotFill(std::string_view pattern, int argumentCount);

template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// One value in the style that would follow the colon: ToText(2.5, "F0") is "3", ToText(7) is "7".
std::string ToText(FormatArgument value, std::string_view style = {});

}  // namespace velmora
