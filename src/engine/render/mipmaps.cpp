/*
 * Makes the smaller levels of a picture by averaging blocks of two by two pixels. MakeMipmaps
 * derives each level from the one before it, and Halve hands Average four whole pixels at a time
 * as 32-bit numbers.
 */
#include "engine/render/mipmaps.h"

#include <cstdint>
#include <cstring>
#include <glm/common.hpp>

namespace velmora {
namespace {

constexpr size_t kBytesPerPixel = 4;

/// Averages two channels at a time, each with a spare byte to carry into.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t kMask = 0x00FF00FF, kRounding = 0x00020002;
    const auto twoChannels = [&](int shift) {
        // Four channels add up to at most 1020, or 1022 with the rounding, which fits in the 16
        // bits that each has here.
        const uint32_t sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
        // Adding 2 before dividing by 4 rounds to the nearest: 10, 11, 11 and 12 give 46 >> 2 =
        // 11.
        return ((sum + kRounding) >> 2 & kMask) << shift;
    };
    return twoChannels(0) | twoChannels(8);
}

MipLevel Halve(const MipLevel& level) {
    // An odd last row or column is left out: a width of 5 becomes 2, made from columns 0 to 3. A
    // side of 1 stays 1.
    const glm::ivec2 size = glm::max(level.size / 2, 1);
    MipLevel half{size, std::string(kBytesPerPixel * size.x * size.y, '\0')};
    const size_t stride = kBytesPerPixel * level.size.x;
    // Where a side is one pixel long, the pixel is its own neighbour, which keeps the reads inside
    // the picture.
    const size_t right = level.size.x > 1 ? kBytesPerPixel : 0, below = level.size.y > 1 ? stride : 0;
    const auto read = [](const char* at) {
        uint32_t pixel;
        std::memcpy(&pixel, at, sizeof pixel);
        return pixel;
    };
    char* out = half.pixels.data();
    for (int y = 0; y < size.y; ++y) {
        const char* in = level.pixels.data() + 2 * y * stride;
        for (int x = 0; x < size.x; ++x, in += 2 * kBytesPerPixel, out += kBytesPerPixel) {
            const uint32_t pixel = Average(read(in), read(in + right), read(in + below), read(in + below + right));
            std::memcpy(out, &pixel, sizeof pixel);
        }
    }
    return half;
}

}  // namespace

Mipmaps MakeMipmaps(MipLevel whole) {
    Mipmaps levels{std::move(whole)};
    for (size_t level = 1; level < levels.size(); ++level) levels[level] = Halve(levels[level - 1]);
    return levels;
}

}  // namespace velmora
