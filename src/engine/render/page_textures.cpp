/*
 * Gives sprite pages their textures: threads unpack the pixels and make the mipmaps, and the
 * calling thread uploads them. Prepare must come before Select for a list's textures, because it
 * uploads what is missing and waits for it if need be. LoadAhead fetches the pages to keep one by
 * one and takes in foreseen pages as they become ready. A page owns the record of its textures
 * while this class holds weak references, which KeepWithinBudget goes through to release pages not
 * drawn lately.
 */
#include "engine/render/page_textures.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <utility>

#include "engine/assets/archive.h"
#include "engine/assets/atlas.h"
#include "engine/base/error.h"
#include "engine/scene/time.h"

namespace velmora {
namespace {

constexpr int kBytesPerPixel = 4;
/// Stays on the sharper level for longer.
constexpr float kMipmapBias = -0.75f;
/// For the pages that are not kept. It is exceeded rather than release one that was drawn lately.
constexpr int64_t kTextureBudget = 32 << 20;
constexpr double kLatelySeconds = 15;
// Bounds the foreseen pages in progress and, separately, how many pages Prepare has unpacking
// ahead of its uploads.
constexpr size_t kMostUnpackedAtOnce = 8;

// The result is source + destination * (1 - source alpha). The source is not multiplied by its
// alpha here, so colours must arrive premultiplied.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL knows no mipmaps, so they are set up behind its back, on a texture that it has bound.
struct Gl {
    template <class Function>
    static Function* Find(const char* name) {
        return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
    }
    // The functions are looked up once, at the first call, which therefore needs a current OpenGL
    // context.
    static const Gl& Get() {
        static const Gl functions;
        return functions;
    }

    decltype(glTexParameterf)* setParameter = Find<decltype(glTexParameterf)>("glTexParameterf");
    decltype(glPixelStorei)* setPixelLayout = Find<decltype(glPixelStorei)>("glPixelStorei");
    decltype(glTexImage2D)* setImage = Find<decltype(glTexImage2D)>("glTexImage2D");
};

void Desaturate(std::string& pixels) {
    for (size_t at = 0; at < pixels.size(); at += kBytesPerPixel) {
        auto* rgb = reinterpret_cast<uint8_t*>(&pixels[at]);
        // The weights add up to 256, so greys keep their value: white stays 255, while pure red
        // becomes 77 * 255 / 256 = 76. Alpha is left alone.
        rgb[0] = rgb[1] = rgb[2] = (77 * rgb[0] + 150 * rgb[1] + 29 * rgb[2]) / 256;
    }
}

/// The thread opens the page's file anew, because an archive can only be read by one at a time.
std::future<Mipmaps> StartUnpacking(const Texture& texture) {
    TexturePage copy = *texture.page;
    // The copy must not share the record. It would keep the record alive after the page is gone,
    // and the textures might then be destroyed on this thread.
    copy.uploaded = nullptr;
    // Without the async policy the work could be deferred, and polling with wait_for would never
    // find it ready. An error thrown in the thread comes out of the future's get().
    return std::async(std::launch::async, [page = std::move(copy), grey = texture.grey]() mutable {
        if (page.archive) {
            const std::string path = page.archive->Path();
            page.archive = Archive::Open(path);
            if (!page.archive) throw Error(fmt::format("{}: cannot be opened", path));
        }
        MipLevel whole{{page.width, page.height}, page.Decode()};
        if (grey) Desaturate(whole.pixels);
        return MakeMipmaps(std::move(whole));
    });
}

/// Blending mipmap levels, where their number is this.
constexpr int kAllLevels = -1;

/// The mipmap level that OpenGL would take as the nearest for every one of these quads, or kAllLevels where they
/// differ.
int SampledLevel(std::span<const DrawList::Vertex> quads, Vec2 pageSize, int levelCount) {
    const auto levelOf = [&](const DrawList::Vertex& from, const DrawList::Vertex& to) {
        // Page pixels per screen pixel along one edge. An edge of 200 page pixels drawn 50 long
        // gives 4, whose log2 is 2; with the bias that is 1.25, so level 1. An edge of no length
        // on the screen divides by zero and takes level 0.
        const float shrink = Length((to.uv - from.uv) * pageSize) / Length(to.position - from.position);
        return std::isfinite(shrink) ? std::clamp(ToInt(std::round(std::log2(shrink) + kMipmapBias)), 0, levelCount - 1)
                                     : 0;
    };
    int lowest = levelCount, highest = 0;
    for (size_t at = 0; at < quads.size(); at += 4) {
        // The edges from corner 0 to corners 1 and 3 give the scale across and down the quad,
        // which may differ when it is stretched.
        for (const int level : {levelOf(quads[at], quads[at + 1]), levelOf(quads[at], quads[at + 3])}) {
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
    }
    // Without quads, lowest stays above highest, and the answer is kAllLevels.
    return lowest == highest ? lowest : kAllLevels;
}

}  // namespace

SDL_Texture* CreateTexture(SDL_Renderer* renderer, glm::ivec2 size, bool isToDrawOn) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                          isToDrawOn ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!texture) throw Error(fmt::format("cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(texture, Premultiplied());
    SDL_SetTextureScaleMode(texture, isToDrawOn ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

void UsePremultipliedColor(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, Premultiplied());
}

// The initial level matches the filter that Upload sets, because Select leaves OpenGL alone while
// the level stays the same.
struct PageTextures::Variant {
    SDL_Texture* texture = nullptr;
    int levelCount = 1;
    /// The one that is sampled, or kAllLevels.
    int level = kAllLevels;
};

struct PageTextures::Uploaded {
    std::weak_ptr<SDL_Renderer> renderer;
    Variant plain, grey;
    int64_t bytes = 0;
    double lastDrawn = 0;
    bool isKept = false;

    ~Uploaded() { Release(); }

    // Safe to repeat, as the destructor does: the exchange leaves both variants empty. Textures
    // die with their SDL renderer, so they are destroyed here only while it lives.
    void Release() {
        for (const Variant& variant : {std::exchange(plain, {}), std::exchange(grey, {})}) {
            if (variant.texture && !renderer.expired()) SDL_DestroyTexture(variant.texture);
        }
        bytes = 0;
    }
};

// Finds the page's record, or makes one if there is none or its renderer is gone. The page holds
// the only lasting reference, so the record goes when the page does.
PageTextures::Uploaded& PageTextures::UploadedOf(const TexturePage& page) {
    auto* uploaded = static_cast<Uploaded*>(page.uploaded.get());
    if (uploaded && !uploaded->renderer.expired()) return *uploaded;
    const auto fresh = std::make_shared<Uploaded>();
    fresh->renderer = _renderer;
    page.uploaded = fresh;
    _pages.push_back(fresh);
    return *fresh;
}

PageTextures::Variant& PageTextures::VariantOf(const Texture& texture) {
    Uploaded& uploaded = UploadedOf(*texture.page);
    return texture.grey ? uploaded.grey : uploaded.plain;
}

/// A foreseen page being unpacked. The page may be gone by the time that it is done, and then so is its record.
struct PageTextures::Foreseen {
    // Holds a bare pointer to the page, which may be followed only once `record` shows that the
    // page is still there.
    Texture texture;
    std::weak_ptr<Uploaded> record;
    std::future<Mipmaps> mipmaps;
};

PageTextures::PageTextures(std::shared_ptr<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {}

// Waits for the threads, which may still be unpacking foreseen pages.
PageTextures::~PageTextures() = default;

void PageTextures::LoadAhead() {
    if (_ahead.valid() && _ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishLoadingAhead();
    // Each turn either drops a page that is already uploaded or starts a thread, which ends the
    // loop. The page being unpacked stays at the front of the queue, where FinishLoadingAhead
    // looks for it.
    while (!_ahead.valid() && !_toKeep.empty()) {
        Uploaded& uploaded = UploadedOf(*_toKeep.front());
        uploaded.isKept = true;
        if (uploaded.plain.texture) {
            _toKeep.pop_front();
        } else {
            _ahead = StartUnpacking({_toKeep.front()});
        }
    }
    UploadForeseen();
}

void PageTextures::StartForeseen(std::span<const Texture> textures) {
    for (const Texture& texture : textures) {
        Uploaded& uploaded = UploadedOf(*texture.page);
        // Stamped even when nothing is started, so that a page that is still asked for does not
        // count as stale.
        uploaded.lastDrawn = Time::UnscaledNow();
        const bool isStarted = std::ranges::count(_foreseen, texture, &Foreseen::texture) > 0;
        // A page beyond the limit is not queued. It has to be foreseen again on a later call.
        if (VariantOf(texture).texture || isStarted || _foreseen.size() >= kMostUnpackedAtOnce) continue;
        _foreseen.push_back(
            {texture, std::static_pointer_cast<Uploaded>(texture.page->uploaded), StartUnpacking(texture)});
    }
}

// Uploads at most one page per call, to spread the cost.
void PageTextures::UploadForeseen() {
    const auto done = std::ranges::find_if(_foreseen, [](const Foreseen& page) {
        return page.mipmaps.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (done == _foreseen.end()) return;
    // Taken out of the list before get(), which may throw and leaves the future unusable for the
    // next poll.
    Foreseen page = std::move(*done);
    _foreseen.erase(done);
    const Mipmaps levels = page.mipmaps.get();
    // The record must be checked first, because VariantOf follows the page's pointer.
    if (!page.record.expired() && !VariantOf(page.texture).texture) Upload(page.texture, levels);
}

// Takes over work that was begun for a foreseen page rather than unpacking it twice.
std::future<Mipmaps> PageTextures::Unpacking(const Texture& texture) {
    const auto started = std::ranges::find(_foreseen, texture, &Foreseen::texture);
    if (started == _foreseen.end()) return StartUnpacking(texture);
    // A page freed meanwhile may have left its address to this one, whose pixels are others.
    const bool isSamePage = started->record.lock() == texture.page->uploaded;
    std::future<Mipmaps> unpacking = std::move(started->mipmaps);
    _foreseen.erase(started);
    // If the page is another one, the old future is destroyed on return, which waits for its
    // thread to finish.
    return isSamePage ? std::move(unpacking) : StartUnpacking(texture);
}

// Waits if the thread is not done. The queue moves on before get() can throw, so a page that fails
// is not tried again and again.
void PageTextures::FinishLoadingAhead() {
    const Texture texture{_toKeep.front()};
    _toKeep.pop_front();
    Upload(texture, _ahead.get());
}

void PageTextures::Prepare(const DrawList& list) {
    std::vector<Texture> missing;
    for (const std::span<const DrawList::Batch> batches : {list.OffscreenBatches(), list.Batches()}) {
        for (const DrawList::Batch& batch : batches) {
            const Texture& texture = batch.texture;
            if (!texture.page) continue;
            // Stamped before KeepWithinBudget runs, so that it does not release what this list is
            // about to draw.
            UploadedOf(*texture.page).lastDrawn = Time::UnscaledNow();
            // The page is already being unpacked, so waiting for it is cheaper than starting over.
            if (_ahead.valid() && texture == Texture{_toKeep.front()}) FinishLoadingAhead();
            if (!VariantOf(texture).texture && std::ranges::count(missing, texture) == 0) missing.push_back(texture);
        }
    }
    StartForeseen(list.Foreseen());
    // Releases old textures before the missing ones are uploaded, which keeps the peak of memory
    // lower. The new ones are not counted until the next call.
    KeepWithinBudget();

    std::vector<std::future<Mipmaps>> unpacked;
    for (size_t index = 0; index < missing.size(); ++index) {
        // Keeps up to eight pages unpacking from the current one on. With 20 missing, the first
        // turn starts 0 to 7, and the second starts 8 once page 0 is uploaded.
        while (unpacked.size() < std::min(missing.size(), index + kMostUnpackedAtOnce)) {
            unpacked.push_back(Unpacking(missing[unpacked.size()]));
        }
        Upload(missing[index], unpacked[index].get());
    }
}

// Sampling one level costs a software OpenGL half as much as choosing among several, even where that is only one.
SDL_Texture* PageTextures::Select(const Texture& texture, std::span<const DrawList::Vertex> quads) {
    Variant& variant = VariantOf(texture);
    const int level = SampledLevel(quads, Vec2(texture.page->width, texture.page->height), variant.levelCount);
    // Stores the new level and compares the old one, so that OpenGL is called only on a change.
    if (std::exchange(variant.level, level) != level) {
        SDL_GL_BindTexture(variant.texture, nullptr, nullptr);
        const Gl& gl = Gl::Get();
        // GL_LINEAR reads nothing but the base level, so moving the base picks the level. For
        // kAllLevels, which is -1, the base goes back to 0.
        gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        level == kAllLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::max(level, 0));
        SDL_GL_UnbindTexture(variant.texture);
    }
    return variant.texture;
}

// The texture starts as one pixel, so that its real storage is allocated once, with all the levels in mind.
void PageTextures::Upload(const Texture& texture, const Mipmaps& levels) {
    SDL_Texture* made = CreateTexture(_renderer.get(), {1, 1});
    // Recorded before anything below can throw, so that the texture has an owner that destroys it.
    VariantOf(texture) = {made, static_cast<int>(levels.size())};
    if (SDL_GL_BindTexture(made, nullptr, nullptr) != 0) throw Error(SDL_GetError());
    const Gl& gl = Gl::Get();
    // OpenGL otherwise expects levels down to a single pixel and treats the texture as incomplete.
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels.size() - 1);
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    gl.setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Rows follow one another without gaps; a row length left over from another upload would skew
    // the picture.
    gl.setPixelLayout(GL_UNPACK_ROW_LENGTH, 0);
    for (int level = 0; const auto& [size, pixels] : levels) {
        gl.setImage(GL_TEXTURE_2D, level++, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Adds up over both variants. A page of 1024 by 1024 takes 4 + 1 + 0.25 = 5.25 MiB for
        // each.
        UploadedOf(*texture.page).bytes += std::ssize(pixels);
    }
    SDL_GL_UnbindTexture(made);
}

void PageTextures::KeepWithinBudget() {
    // Must come first: the loop below uses the locked pointers without a check.
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    int64_t total = 0;
    std::vector<std::shared_ptr<Uploaded>> stale;
    for (const auto& entry : _pages) {
        const auto page = entry.lock();
        if (page->isKept || page->bytes == 0) continue;
        total += page->bytes;
        if (Time::UnscaledNow() - page->lastDrawn > kLatelySeconds) stale.push_back(page);
    }
    if (total <= kTextureBudget) return;

    // Releases the longest unused first and stops once the rest fits. At 40 MiB with two stale
    // pages of 6, the first leaves 34 and the second 28, which is under 32.
    std::ranges::sort(stale, {}, [](const auto& page) { return page->lastDrawn; });
    for (const auto& page : stale) {
        if (total <= kTextureBudget) return;
        total -= page->bytes;
        // The record stays with its page, so the page can be uploaded again when it is next
        // needed.
        page->Release();
    }
}

}  // namespace velmora
