// The inline colour codes of labels: "[RRGGBBAA]" opens a coloured run and "[-]" closes the latest one.
// Any other bracket is ordinary text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// From the byte `start` of the plain text on, letters take `rgba`, or the label's own colour when there is none.
struct ColorRun {
    std::size_t start = 0;
    std::optional<std::uint32_t> rgba;

    bool operator==(const ColorRun&) const = default;
};

struct ColoredText {
    std::string plain;
    std::vector<ColorRun> runs;

    std::optional<std::uint32_t> ColorAt(std::size_t byte) const;
};

ColoredText ParseColorCodes(std::string_view text);

}  // namespace velmora
