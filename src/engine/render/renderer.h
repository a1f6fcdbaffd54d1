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
struct Texture;

class Renderer {
public:
    /// Throws when there is no OpenGL.
    Renderer(SDL_Window* window, bool waitsForDisplay);

    void Draw(const DrawList& list, GlyphAtlas& glyphs);
    /// Writes what has been drawn and not yet presented.
    void SavePng(const std::string& path);
    void Present();

private:
    struct UploadedPage;

    void KeepWithinBudget();
    SDL_Texture* Resolve(const Texture& texture);
    SDL_Texture* CreateTexture(int width, int height);
    void AddMipmaps(SDL_Texture* texture);
    void UploadGlyphs(GlyphAtlas& glyphs);

    /// Shared, so that a page which outlives the renderer can tell that its textures have gone with it.
    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<std::weak_ptr<UploadedPage>> _pages;
    int64_t _draws = 0;
    std::vector<SDL_Texture*> _glyphPages;
    std::vector<int> _quadIndices;
};

}  // namespace velmora
