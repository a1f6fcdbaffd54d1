/*
 * Fills each texture page with one colour, draws every page as a quad on a grid, some a second
 * time in grey, and compares the saved picture with the colours expected at the quads' centres.
 * Kept pages get LoadAhead calls before each of the two draws, so the picture is taken after pages
 * have arrived by both routes. The textures point into the page container, which therefore has to
 * outlive the drawing.
 */
#include "engine/render/page_textures.h"

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <deque>

#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/window.h"
#include "engine/text/glyph_atlas.h"
#include "engine/world_test.h"

namespace velmora {
namespace {

using Rgb = std::array<int, 3>;
using PageTexturesTest = BareWorldTest;

// Some pages are kept and unpacked ahead, one at a time, while more of them than are unpacked at once are drawn at
// first sight, some in grey too. All of that unpacking happens on other threads.
TEST_F(PageTexturesTest, EveryPageDrawsItsOwnPixelsHoweverItWasUnpacked) {
    // A quad of 40 on a stride of 60 leaves a gap of 20, so a neighbour's colour can't reach a
    // sampled centre.
    constexpr int kPages = 20, kKept = 6, kGrey = 10, kSide = 8, kStride = 60, kQuad = 40;
    Screen::SetSize({640, 360});
    Window window(RuntimeOptions{.size = {640, 360}});
    Renderer& renderer = window.GetRenderer();

    // The textures hold addresses of these elements; growing a deque at its end does not move
    // them.
    std::deque<TexturePage> pages;
    std::vector<Rgb> colours;
    for (int index = 0; index < kPages; ++index) {
        // Red rises by 12 a page, well beyond the tolerance of 2, so a mixed-up page shows. The
        // last page has 19 * 12 = 228, still within a byte.
        colours.push_back({index * 12, 255 - index * 12, index % 2 * 255});
        const char pixel[] = {static_cast<char>(colours.back()[0]), static_cast<char>(colours.back()[1]),
                              static_cast<char>(colours.back()[2]), static_cast<char>(255)};
        std::string pixels;
        for (int count = 0; count < kSide * kSide; ++count) pixels.append(pixel, sizeof pixel);
        pages.push_back({.width = kSide, .height = kSide, .pixels = std::move(pixels)});
    }
    for (int index = 0; index < kKept; ++index) renderer.Pages().Keep(pages[index]);

    DrawList list;
    list.SetContext({}, Screen::Bounds(), 1);
    std::vector<std::pair<Vec2, Rgb>> expected;
    for (int quad = 0; quad < kPages + kGrey; ++quad) {
        // Quads 20 to 29 take pages 0 to 9 again in grey, so one list holds the same page both
        // ways.
        const Texture texture{&pages[quad % kPages], quad >= kPages};
        // Quad 23 is in column 3 of row 2, so its corner is (190, 130).
        const Vec2 corner(quad % 10 * kStride + 10, quad / 10 * kStride + 10);  // from the bottom left
        const DrawList::Bytes white{255, 255, 255, 255};
        list.AddScreenQuad(texture, {{{corner, white, {0, 0}},
                                      {corner + Vec2(kQuad, 0), white, {1, 0}},
                                      {corner + Vec2(kQuad, kQuad), white, {1, 1}},
                                      {corner + Vec2(0, kQuad), white, {0, 1}}}});
        Rgb rgb = colours[quad % kPages];
        // The weights add up to 256, so white stays 255. Page 1, {12, 243, 255}, becomes 44769 /
        // 256 = 174.
        if (texture.grey) rgb.fill((77 * rgb[0] + 150 * rgb[1] + 29 * rgb[2]) / 256);
        expected.emplace_back(corner + Vec2(kQuad / 2), rgb);
    }

    // Half of the kept pages have been unpacked ahead when the list is first drawn, and one is being unpacked.
    const auto loadAhead = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            renderer.Pages().LoadAhead();
            SDL_Delay(5);
        }
    };
    loadAhead(kKept / 2);
    renderer.Draw(list, GlyphAtlas::Get());
    loadAhead(kKept);
    renderer.Draw(list, GlyphAtlas::Get());
    // The process id keeps test processes that run side by side from sharing a file.
    const std::string path = testing::TempDir() + "velmora-pages-" + std::to_string(getpid()) + ".png";
    renderer.SavePng(path);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()), SDL_FreeSurface);
    // Removed before the assertion, so a picture that fails to load leaves no file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(picture);
    for (const auto& [point, rgb] : expected) {
        // Rows run from the top while points count from the bottom: y 30 is row 330 of 360. The
        // pitch is used because a row may be padded.
        const auto* pixel = static_cast<uint8_t*>(picture->pixels) +
                            static_cast<int>(Screen::Height() - point.y) * picture->pitch +
                            static_cast<int>(point.x) * picture->format->BytesPerPixel;
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixel[channel], rgb[channel], 2) << point.x << " " << point.y << " channel " << channel;
        }
    }
}

}  // namespace
}  // namespace velmora
