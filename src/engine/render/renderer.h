// Hands draw lists to the graphics card, and keeps the textures that they need there.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace velmora {

class DrawList;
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
    /// Lets OpenGL start on what has been sent, without waiting for it.
    void HandOver();

    std::shared_ptr<SDL_Renderer> _renderer;
    std::unique_ptr<PageTextures> _pages;
    std::vector<SDL_Texture*> _glyphPages;
    std::vector<int> _quadIndices;
};

}  // namespace velmora
