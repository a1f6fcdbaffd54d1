/*
 * Turns PNG bytes into a texture page with one sprite: the header is checked for size, SDL decodes
 * the pixels to RGBA, and each is premultiplied into a page without an archive, so that Decode
 * returns them as they are.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>

#include <cstring>

namespace velmora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;

/// Asks the header, so that a small file cannot make the decoder claim gigabytes.
bool HasModestSize(std::string_view png) {
    // A PNG has an 8-byte signature, then the header chunk's length and type at 4 bytes each, then
    // width and height as big-endian words.
    constexpr size_t kWidthOffset = 16;
    uint32_t sides[2];
    if (png.size() < kWidthOffset + sizeof sides) return false;
    std::memcpy(sides, png.data() + kWidthOffset, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= Picture::kLongestSide && SDL_SwapBE32(sides[1]) <= Picture::kLongestSide;
}

Surface DecodePng(std::string_view png) {
    SDL_RWops* source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    const Surface decoded(IMG_isPNG(source) ? IMG_LoadPNG_RW(source) : nullptr, SDL_FreeSurface);
    SDL_RWclose(source);
    return {decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

}  // namespace

std::shared_ptr<const Picture> Picture::FromPng(std::string_view bytes) {
    if (!HasModestSize(bytes)) return nullptr;
    const Surface surface = DecodePng(bytes);
    if (!surface) return nullptr;

    const auto picture = std::make_shared<Picture>();
    TexturePage& page = picture->page;
    page.width = surface->w;
    page.height = surface->h;
    for (int y = 0; y < page.height; ++y) {
        // Rows may be padded, so each one is found by the pitch and not by the width.
        const auto* pixel = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < page.width; ++x, pixel += kBytesPerPixel) {
            // Red 200 at alpha 128 becomes 200 * 128 / 255 = 100, rounded down.
            for (int channel = 0; channel < 3; ++channel)
                page.pixels += static_cast<char>(pixel[channel] * pixel[3] / 255);
            page.pixels += static_cast<char>(pixel[3]);
        }
    }
    const glm::vec2 size(page.width, page.height);
    // The frame points into this same Picture, so a copied Picture would still refer to the first
    // one's page.
    picture->frame = {.page = &page, .uv = {0, 0, 1, 1}, .size = size, .origin = size / 2.0f};
    return picture;
}

}  // namespace velmora
