// The triangles of one frame, in screen pixels, gathered into as few batches as their order allows.
// Colours are premultiplied here, which also lets additive quads share a batch with plain ones.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

struct SpriteFrame;
struct TexturePage;

/// A page of sprites, a page of the glyph atlas, the offscreen page, or, with none, solid colour.
struct Texture {
    const TexturePage* page = nullptr;
    bool grey = false;
    int glyphPage = -1;
    bool isOffscreen = false;

    bool operator==(const Texture&) const = default;
};

class DrawList {
public:
    using Bytes = std::array<uint8_t, 4>;

    /// Its position counts from the top left corner, as the graphics card wants it.
    struct Vertex {
        Vec2 position;
        Bytes color;
        Vec2 uv;
    };
    struct Batch {
        Texture texture;
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
    };
    /// A picture drawn on a clear part of the offscreen page before the screen is drawn, and then on the screen as one
    /// quad. Its vertices lie where they would on the screen, moved by `place - pixels.min`. It holds all of them, so
    /// that the pictures need no clipping and can share batches, which have vertices of their own.
    struct Offscreen {
        Rect pixels;  ///< Whole pixels, in the vertices' coordinates.
        Vec2 place;   ///< Its top left corner on the page, in pixels.
    };
    /// The offscreen page is this wide, and as high as its pictures need, up to the most.
    static constexpr int kOffscreenWidth = 2048;
    static constexpr int kOffscreenMostHeight = 4096;
    /// Whole pixels, in the vertices' coordinates, that hide every vertex before `firstVertex`.
    struct Cover {
        Rect pixels;
        int firstVertex = 0;
    };

    /// The sprite at its own size, with its origin at (0, 0) of `toWorld`.
    void AddSprite(const SpriteFrame& frame, const Affine& toWorld, Color color, bool additive = false);
    /// `uv` is left, top, right, bottom. A quad that cannot be seen is dropped.
    void AddQuad(Texture texture, const Affine& toWorld, const Rect& local, glm::vec4 uv, Color color,
                 bool additive = false);
    /// Four corners in turn, in screen pixels; a triangle repeats its last.
    void AddScreenQuad(Texture texture, const std::array<Vertex, 4>& corners);
    /// Says that the next quad fills this rectangle with opaque pixels, unless its colour or its parents fade it.
    void AddCover(const Affine& toWorld, const Rect& local, Color color);
    /// Once the list is complete, cuts away what the covers hide. The picture stays the same.
    void DropHidden();
    /// Draws what follows, up to EndOffscreen, at full strength into a clear picture of its own, which is then laid on
    /// the screen at once with the alpha that EndOffscreen gives: a translucent figure so shows none of its parts
    /// through another. `local`, in the space of `toWorld`, must hold all of it. False, with nothing begun, when none
    /// of it can be seen, when a picture is open already or when the page is full; the quads then go on the screen.
    /// The clip applies only where the picture is laid on the screen.
    bool BeginOffscreen(const Affine& toWorld, const Rect& local);
    void EndOffscreen(float alpha);
    std::span<const Offscreen> Offscreens() const { return _offscreens; }
    std::span<const Vertex> OffscreenVertices() const { return _offscreenVertices; }
    std::span<const Batch> OffscreenBatches() const { return _offscreenBatches; }
    /// How much of the page the pictures take.
    int OffscreenHeight() const { return _offscreenShelf.y + _offscreenShelf.z; }
    /// Asks for a page that may be drawn soon to be made ready in the background, and kept while it is asked for.
    void Foresee(Texture texture);
    std::span<const Texture> Foreseen() const { return _foreseen; }

    /// From world units to screen pixels, for what is being drawn.
    const Affine& View() const { return _view; }
    const Rect& Clip() const { return _clip; }
    /// Lets a drawable of many quads skip them all.
    bool IsVisible(const Rect& worldBounds) const { return _view.Bounds(worldBounds).Overlaps(_clip); }
    /// A colour as vertices hold it, with the inherited alpha applied.
    Bytes Pack(Color color, bool additive = false) const;

    void Clear();
    void SetContext(const Affine& view, const Rect& clip, float alpha);
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// To the open picture's place. Offscreen quads have no clip.
    void AddOffscreenQuad(Texture texture, const std::array<Vertex, 4>& corners);

    std::vector<Vertex> _vertices, _spareVertices;
    std::vector<Batch> _batches;
    std::vector<Cover> _covers;
    std::vector<Texture> _foreseen;
    std::vector<Offscreen> _offscreens;
    std::vector<Vertex> _offscreenVertices;
    std::vector<Batch> _offscreenBatches;
    /// Pictures are packed in rows: x and y of where the last row ends, and the row's height.
    glm::ivec3 _offscreenShelf{0};
    int _openOffscreen = -1;
    float _alphaOutsideOffscreen = 1;
    Affine _view;
    Rect _clip;
    float _alpha = 1;
};

}  // namespace velmora
