// The sprite pages' textures. A page is unpacked when it is first drawn, or beforehand if it is one of those that are
// kept for good; the others give their textures back once they have gone undrawn for a while and room is short.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mipmaps.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velmora {

/// An empty texture for premultiplied pixels. Throws when it cannot be made. A texture to draw on is drawn from pixel
/// for pixel, not smoothed.
SDL_Texture* CreateTexture(SDL_Renderer* renderer, glm::ivec2 size, bool isToDrawOn = false);
/// Also blends solid colours as premultiplied.
void UsePremultipliedColor(SDL_Renderer* renderer);

class PageTextures {
public:
    explicit PageTextures(std::shared_ptr<SDL_Renderer> renderer);
    ~PageTextures();

    /// The page must outlive this object.
    void Keep(const TexturePage& page) { _toKeep.push_back(&page); }
    /// Takes the kept pages one step further: they are unpacked on another thread, and uploaded one a call.
    /// Then it uploads one of the foreseen pages whose unpacking has finished.
    void LoadAhead();

    /// Makes every texture that the list draws with, unpacking them side by side. The pages that the list foresees
    /// count as drawn, and those that are missing start to unpack.
    void Prepare(const DrawList& list);
    /// A texture of the prepared list, set to sample these quads well.
    SDL_Texture* Select(const Texture& texture, std::span<const DrawList::Vertex> quads);

private:
    struct Variant;
    struct Uploaded;
    struct Foreseen;

    Uploaded& UploadedOf(const TexturePage& page);
    Variant& VariantOf(const Texture& texture);
    void Upload(const Texture& texture, const Mipmaps& levels);
    void FinishLoadingAhead();
    void StartForeseen(std::span<const Texture> textures);
    void UploadForeseen();
    /// A foreseen page's unpacking, if it has begun; otherwise a new one.
    std::future<Mipmaps> Unpacking(const Texture& texture);
    void KeepWithinBudget();

    /// Shared, so that a page which outlives the renderer can tell that its textures have gone with it.
    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<std::weak_ptr<Uploaded>> _pages;
    std::deque<const TexturePage*> _toKeep;
    /// The first of `_toKeep`.
    std::future<Mipmaps> _ahead;
    std::vector<Foreseen> _foreseen;
};

}  // namespace velmora
