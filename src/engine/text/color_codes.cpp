/*
 * Splits a label into its plain letters and the colour changes between them. ParseColorCodes keeps
 * the open colours on a stack, so closing one brings back the colour around it, and each code
 * leaves a run at the length that the plain text has by then.
 */
#include "engine/text/color_codes.h"

#include <charconv>

namespace velmora {
namespace {

constexpr std::string_view kCloseCode = "[-]";
constexpr std::size_t kOpenCodeLength = std::string_view("[RRGGBBAA]").size();

std::optional<std::uint32_t> OpenCodeAt(std::string_view text) {
    if (text.size() < kOpenCodeLength || text.front() != '[' || text[kOpenCodeLength - 1] != ']') return std::nullopt;
    std::uint32_t rgba = 0;
    const char* last = text.data() + kOpenCodeLength - 1;
    // Parsing halts at the first character that is not a hex digit, so all eight must be digits.
    if (std::from_chars(text.data() + 1, last, rgba, 16).ptr != last) return std::nullopt;
    return rgba;
}

}  // namespace

std::optional<std::uint32_t> ColoredText::ColorAt(std::size_t byte) const {
    // Codes side by side share a start; searching from the back lets the latest of them win.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->start <= byte) return run->rgba;
    }
    return std::nullopt;
}

ColoredText ParseColorCodes(std::string_view text) {
    ColoredText colored;
    std::vector<std::uint32_t> open;
    while (!text.empty()) {
        if (const auto rgba = OpenCodeAt(text)) {
            open.push_back(*rgba);
            text.remove_prefix(kOpenCodeLength);
        } else if (text.starts_with(kCloseCode)) {
            // A close with nothing open still vanishes from the text.
            if (!open.empty()) open.pop_back();
            text.remove_prefix(kCloseCode.size());
        } else {
            colored.plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        colored.runs.push_back({colored.plain.size(), open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return colored;
}

}  // namespace velmora
