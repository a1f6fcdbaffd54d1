#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <utility>

#include "engine/assets/atlas.h"
#include "engine/base/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"

namespace velmora {
namespace {

constexpr int kBytesPerPixel = 4;
/// Deeper levels would mix neighbouring sprites of a page.
constexpr int kDeepestMipmap = 2;
/// Stays on the sharper level for longer.
constexpr float kMipmapBias = -0.75f;
/// Beyond this, the pages that have gone undrawn the longest give their textures back.
constexpr int64_t kTextureBudget = 128 << 20;

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Desaturate(std::string& pixels) {
    for (size_t at = 0; at < pixels.size(); at += kBytesPerPixel) {
        auto* rgb = reinterpret_cast<uint8_t*>(&pixels[at]);
        rgb[0] = rgb[1] = rgb[2] = (77 * rgb[0] + 150 * rgb[1] + 29 * rgb[2]) / 256;
    }
}

SDL_Rect ToPixels(const Rect& clip) {
    const int left = ToInt(std::round(clip.min.x)), top = ToInt(std::round(clip.max.y));
    return {left, Screen::Height() - top, ToInt(std::round(clip.max.x)) - left, top - ToInt(std::round(clip.min.y))};
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

struct Renderer::UploadedPage {
    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* plain = nullptr;
    SDL_Texture* grey = nullptr;
    int64_t bytes = 0;
    int64_t lastDraw = 0;

    ~UploadedPage() { Release(); }

    void Release() {
        for (SDL_Texture* texture : {std::exchange(plain, nullptr), std::exchange(grey, nullptr)}) {
            if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
        }
        bytes = 0;
    }
};

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay) {
    // SDL's software renderer crashes on our triangles, so nothing but OpenGL is ever tried.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int index = 0; index < SDL_GetNumRenderDrivers() && !_renderer; ++index) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(index, &driver) != 0 || std::string_view(driver.name) != "opengl") continue;
        if (auto* made = SDL_CreateRenderer(window, index, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)) {
            _renderer.reset(made, SDL_DestroyRenderer);
        }
    }
    if (!_renderer) throw Error(fmt::format("OpenGL is needed to draw the game: {}", SDL_GetError()));
    SDL_SetRenderDrawBlendMode(_renderer.get(), Premultiplied());
}

void Renderer::Draw(const DrawList& list, GlyphAtlas& glyphs) {
    KeepWithinBudget();
    ++_draws;
    UploadGlyphs(glyphs);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_Rect clip = ToPixels(batch.clip);
        if (SDL_RectEmpty(&clip)) continue;
        const int indexCount = batch.vertexCount / 4 * 6;
        while (std::ssize(_quadIndices) < indexCount) {
            const int first = static_cast<int>(_quadIndices.size()) / 6 * 4;
            for (int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(first + corner);
        }
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        SDL_RenderGeometry(_renderer.get(), Resolve(batch.texture), vertices + batch.firstVertex, batch.vertexCount,
                           _quadIndices.data(), indexCount);
    }
}

void Renderer::SavePng(const std::string& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    const SDL_Rect whole{0, 0, Screen::Width(), Screen::Height()};
    if (!picture ||
        SDL_RenderReadPixels(_renderer.get(), &whole, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        throw Error(fmt::format("{}: cannot write the screenshot: {}", path, SDL_GetError()));
    }
}

void Renderer::Present() {
    SDL_RenderPresent(_renderer.get());
}

SDL_Texture* Renderer::Resolve(const Texture& texture) {
    if (texture.glyphPage >= 0) return _glyphPages.at(texture.glyphPage);
    if (!texture.page) return nullptr;

    const TexturePage& page = *texture.page;
    auto* uploaded = static_cast<UploadedPage*>(page.uploaded.get());
    if (!uploaded || uploaded->renderer.expired()) {
        const auto fresh = std::make_shared<UploadedPage>();
        fresh->renderer = _renderer;
        page.uploaded = fresh;
        uploaded = fresh.get();
        _pages.push_back(fresh);
    }
    uploaded->lastDraw = _draws;
    SDL_Texture*& variant = texture.grey ? uploaded->grey : uploaded->plain;
    if (!variant) {
        std::string pixels = page.Decode();
        if (texture.grey) Desaturate(pixels);
        variant = CreateTexture(page.width, page.height);
        SDL_UpdateTexture(variant, nullptr, pixels.data(), page.width * kBytesPerPixel);
        AddMipmaps(variant);
        uploaded->bytes += std::ssize(pixels);
    }
    return variant;
}

// What the last frame drew always stays, however much it is.
void Renderer::KeepWithinBudget() {
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    int64_t total = 0;
    for (const auto& page : _pages) total += page.lock()->bytes;
    if (total <= kTextureBudget) return;

    std::ranges::sort(_pages, {}, [](const auto& page) { return page.lock()->lastDraw; });
    for (const auto& entry : _pages) {
        const auto page = entry.lock();
        if (total <= kTextureBudget || page->lastDraw == _draws) return;
        total -= page->bytes;
        page->Release();
    }
}

SDL_Texture* Renderer::CreateTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) throw Error(fmt::format("cannot make a texture of {}x{}: {}", width, height, SDL_GetError()));
    SDL_SetTextureBlendMode(texture, Premultiplied());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// SDL makes no mipmaps, and without them the outlines of art drawn at under half its size break up.
void Renderer::AddMipmaps(SDL_Texture* texture) {
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
    Vec2 extent;
    if (SDL_GL_BindTexture(texture, &extent.x, &extent.y) != 0) return;
    if (extent == Vec2(1)) {
        const auto set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        GlFunction<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
    }
    SDL_GL_UnbindTexture(texture);
}

void Renderer::UploadGlyphs(GlyphAtlas& glyphs) {
    std::vector<uint32_t> pixels;
    for (const auto& [page, place, bitmap] : glyphs.TakeUploads()) {
        while (std::ssize(_glyphPages) <= page) {
            _glyphPages.push_back(CreateTexture(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize));
        }
        pixels.clear();
        for (uint8_t coverage : bitmap.coverage) pixels.push_back(coverage * 0x01010101u);
        const SDL_Rect area{place.x, place.y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(_glyphPages[page], &area, pixels.data(), bitmap.width * kBytesPerPixel);
    }
}

}  // namespace velmora
