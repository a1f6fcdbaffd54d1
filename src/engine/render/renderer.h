// Hands draw lists to the graphics card, and keeps the textures that they need there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace velmora {

class GlyphAtlas;
class PageTextures;

class Renderer {
public:
    /// Throws when there is no OpenGL.
    Renderer(SDL_Window* window, bool waitsForDisplay);
    ~Renderer();

    PageTextures& Pages() { return *_pages; }

    void Draw(const DrawList& list, GlyphAtlas& glyphs);
    /// Writes what has been drawn and not yet presented.
    void SavePng(const std::string& path);
    void Present();
    /// Waits until all that was handed over has been drawn.
    void Finish();

private:
    void UploadGlyphs(GlyphAtlas& glyphs);
    /// Draws the list's offscreen pictures on the offscreen page, each on a clear ground.
    void DrawOffscreens(const DrawList& list);
    void DrawBatch(std::span<const DrawList::Vertex> all, const DrawList::Batch& batch, const SDL_Rect& clip);
    /// Lets OpenGL start on what has been sent, without waiting for it.
    void HandOver();

    std::shared_ptr<SDL_Renderer> _renderer;
    std::unique_ptr<PageTextures> _pages;
    std::vector<SDL_Texture*> _glyphPages;
    /// Made when first needed, and made again when it must be higher.
    SDL_Texture* _offscreenPage = nullptr;
    glm::ivec2 _offscreenSize{0};
    std::vector<int> _quadIndices;
    /// Where the offscreen page's coordinates are turned into the texture's.
    std::vector<DrawList::Vertex> _scratch;
};

}  // namespace velmora
