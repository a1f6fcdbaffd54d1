/*
 * Turns a finished draw list into SDL calls on an OpenGL renderer. Draw brings the page textures,
 * the glyph pages and the offscreen page up to date before it sends the window's batches, because
 * DrawBatch looks textures up and makes none of the glyph or offscreen ones. Offscreen and window
 * batches both go through DrawBatch and share its growing index list. The picture reaches the
 * window with Present, so SavePng belongs between Draw and Present.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <utility>

#include "engine/base/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/page_textures.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"

namespace velmora {
namespace {

constexpr int kBytesPerPixel = 4;
/// A software OpenGL starts filling pixels only once it is handed what has been drawn so far. Handing it over in parts
/// lets its threads fill the first ones while this thread still sends the rest; too many parts cost it more than that.
constexpr int kBatchesPerHandOver = 48;
/// The offscreen page grows by this many rows of pixels at a time.
constexpr int kOffscreenRows = 256;

// DrawBatch hands these vertices to SDL by a cast. Only the size is checked here, so the fields
// must also keep SDL's order: position, colour, texture coordinate.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

SDL_Rect ToPixels(const Rect& clip) {
    const int left = ToInt(std::round(clip.min.x)), top = ToInt(std::round(clip.max.y));
    return {left, Screen::Height() - top, ToInt(std::round(clip.max.x)) - left, top - ToInt(std::round(clip.min.y))};
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay) {
    // SDL's software renderer crashes on our triangles, so nothing but OpenGL is ever tried.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int index = 0; index < SDL_GetNumRenderDrivers() && !_renderer; ++index) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(index, &driver) != 0 || std::string_view(driver.name) != "opengl") continue;
        // A failure here only moves on to the next driver; the throw below comes when none has
        // worked.
        if (auto* made = SDL_CreateRenderer(window, index, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)) {
            _renderer.reset(made, SDL_DestroyRenderer);
        }
    }
    if (!_renderer) throw Error(fmt::format("OpenGL is needed to draw the game: {}", SDL_GetError()));
    UsePremultipliedColor(_renderer.get());
    _pages = std::make_unique<PageTextures>(_renderer);
}

// Defined here because deleting the PageTextures needs its complete type, which the header only
// declares. The glyph pages and the offscreen page are not destroyed one by one: SDL frees a
// renderer's textures along with it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, GlyphAtlas& glyphs) {
    _pages->Prepare(list);
    UploadGlyphs(glyphs);
    DrawOffscreens(list);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());

    int sent = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        // The count rises before the test, so the first part holds 47 batches and the later ones
        // 48. What remains after the last full part is left to Present or Finish.
        if (++sent % kBatchesPerHandOver == 0) HandOver();
        DrawBatch(list.Vertices(), batch, ToPixels(batch.clip));
    }
}

void Renderer::DrawOffscreens(const DrawList& list) {
    if (list.Offscreens().empty()) return;
    // The page never shrinks. Its height starts at 0, so the first list with offscreen pictures
    // makes it, and 300 rows round up to 512.
    if (list.OffscreenHeight() > _offscreenSize.y) {
        if (_offscreenPage) SDL_DestroyTexture(std::exchange(_offscreenPage, nullptr));
        _offscreenSize = {DrawList::kOffscreenWidth,
                          (list.OffscreenHeight() + kOffscreenRows - 1) / kOffscreenRows * kOffscreenRows};
        _offscreenPage = CreateTexture(_renderer.get(), _offscreenSize, true);
    }
    SDL_Renderer* renderer = _renderer.get();
    if (SDL_SetRenderTarget(renderer, _offscreenPage) != 0) {
        throw Error(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    }
    std::vector<SDL_Rect> grounds;
    for (const auto& [pixels, place] : list.Offscreens()) {
        const glm::ivec2 size(pixels.Size());
        grounds.push_back({ToInt(place.x), ToInt(place.y), size.x, size.y});
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // Without blending the transparent fill replaces what the last frame left there; blended, it
    // would change nothing. Only the rectangles in use are cleared, and the usual blending is
    // restored before the batches.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRects(renderer, grounds.data(), static_cast<int>(grounds.size()));
    UsePremultipliedColor(renderer);
    const SDL_Rect whole{0, 0, _offscreenSize.x, _offscreenSize.y};
    for (const DrawList::Batch& batch : list.OffscreenBatches()) DrawBatch(list.OffscreenVertices(), batch, whole);
    // Back to the window, or Draw's clear and its batches would land on the offscreen page.
    SDL_SetRenderTarget(renderer, nullptr);
}

void Renderer::DrawBatch(std::span<const DrawList::Vertex> all, const DrawList::Batch& batch, const SDL_Rect& clip) {
    // Also true of a negative width or height, which ToPixels gives for an inverted rectangle.
    if (SDL_RectEmpty(&clip)) return;
    const int indexCount = batch.vertexCount / 4 * 6;
    // Each four vertices make two triangles. The indices count from the batch's own first vertex,
    // so one list serves every batch and only ever grows. When it holds six, the next quad starts
    // at vertex 4 and adds 4 5 6 4 6 7.
    while (std::ssize(_quadIndices) < indexCount) {
        const int first = static_cast<int>(_quadIndices.size()) / 6 * 4;
        for (int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(first + corner);
    }
    std::span<const DrawList::Vertex> vertices = all.subspan(batch.firstVertex, batch.vertexCount);
    // A texture that stays null draws plain vertex colour.
    SDL_Texture* texture = batch.texture.glyphPage >= 0 ? _glyphPages.at(batch.texture.glyphPage) : nullptr;
    if (batch.texture.page) texture = _pages->Select(batch.texture, vertices);
    if (batch.texture.isOffscreen) {
        texture = _offscreenPage;
        _scratch.assign(vertices.begin(), vertices.end());
        // The list gives these coordinates in pixels of the page, while SDL wants shares of the
        // texture, which depend on the height the page has grown to. The list is const, so a copy
        // is changed.
        for (DrawList::Vertex& corner : _scratch) corner.uv /= Vec2(_offscreenSize);
        vertices = _scratch;
    }
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_RenderGeometry(_renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       batch.vertexCount, _quadIndices.data(), indexCount);
}

void Renderer::SavePng(const std::string& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    const SDL_Rect whole{0, 0, Screen::Width(), Screen::Height()};
    // The tests run in order, so a surface that could not be made is never read into. The pitch is
    // passed because rows may be padded beyond three bytes a pixel.
    if (!picture ||
        SDL_RenderReadPixels(_renderer.get(), &whole, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        throw Error(fmt::format("{}: cannot write the screenshot: {}", path, SDL_GetError()));
    }
}

void Renderer::Present() {
    SDL_RenderPresent(_renderer.get());
}

void Renderer::Finish() {
    // With batching on, SDL holds commands back. They must reach OpenGL first, or glFinish would
    // not wait for them.
    SDL_RenderFlush(_renderer.get());
    reinterpret_cast<decltype(glFinish)*>(SDL_GL_GetProcAddress("glFinish"))();
}

void Renderer::HandOver() {
    static const auto flush = reinterpret_cast<decltype(glFlush)*>(SDL_GL_GetProcAddress("glFlush"));
    SDL_RenderFlush(_renderer.get());
    flush();
}

void Renderer::UploadGlyphs(GlyphAtlas& glyphs) {
    std::vector<uint32_t> pixels;
    for (const auto& [page, place, bitmap] : glyphs.TakeUploads()) {
        // Pages are made up to the index asked for, so a glyph on page 2 also makes page 1 if it
        // is missing.
        while (std::ssize(_glyphPages) <= page) {
            _glyphPages.push_back(CreateTexture(_renderer.get(), glm::ivec2(GlyphAtlas::kPageSize)));
        }
        pixels.clear();
        // Copies the coverage into all four channels, which is white premultiplied by it: 0x80
        // becomes 0x80808080. The order of the channels therefore does not matter.
        for (uint8_t coverage : bitmap.coverage) pixels.push_back(coverage * 0x01010101u);
        const SDL_Rect area{place.x, place.y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(_glyphPages[page], &area, pixels.data(), bitmap.width * kBytesPerPixel);
    }
}

}  // namespace velmora
