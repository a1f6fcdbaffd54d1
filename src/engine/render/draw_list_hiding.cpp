// Takes out of a draw list what opaque things cover. A software OpenGL pays for every pixel of every layer.
#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

using Quad = std::array<DrawList::Vertex, 4>;

/// In pixels. Hiding less saves less than the extra quads cost.
constexpr float kSmallestHiddenArea = 48 * 48;
// Every recorded cover is compared with quads beneath it, so small ones are not worth recording.
constexpr float kSmallestCoverArea = 128 * 128;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// Between the screen's coordinates and the vertices'.
Rect FlipY(const Rect& rect) {
    return {{rect.min.x, Screen::Size().y - rect.max.y}, {rect.max.x, Screen::Size().y - rect.min.y}};
}

Rect Bounds(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {{std::min({a.position.x, b.position.x, c.position.x, d.position.x}),
             std::min({a.position.y, b.position.y, c.position.y, d.position.y})},
            {std::max({a.position.x, b.position.x, c.position.x, d.position.x}),
             std::max({a.position.y, b.position.y, c.position.y, d.position.y})}};
}

// Cut interpolates along two straight edges in one colour, so the quad must be an upright
// rectangle. A triangle repeats its last corner and fails, unless its corners all share one x.
bool CanBeCut(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x && a.color == c.color;
}

/// The part of an upright quad that lies in the rectangle.
Quad Cut(const Quad& quad, const Rect& part) {
    Quad piece = quad;
    for (DrawList::Vertex& corner : piece) {
        corner.position = {std::clamp(corner.position.x, part.min.x, part.max.x),
                           std::clamp(corner.position.y, part.min.y, part.max.y)};
        // How far the new corner lies along the quad. Cutting a quad that spans x 100 to 300 at
        // 150 gives 0.25, a quarter of the way from corner 0's uv to corner 1's. The divisor is
        // not zero, because a quad is cut only after at least 48 * 48 pixels of it were found
        // hidden.
        const Vec2 share = (corner.position - quad[0].position) / (quad[2].position - quad[0].position);
        corner.uv = quad[0].uv + share.x * (quad[1].uv - quad[0].uv) + share.y * (quad[3].uv - quad[0].uv);
    }
    return piece;
}

// Appends what the covers leave of the quad, splitting it as needed. A quad that is not split goes
// out whole, even beyond the clip, which its batch still carries.
void AddUncovered(const Quad& quad, const Rect& clip, std::span<const DrawList::Cover> covers,
                  std::vector<DrawList::Vertex>& out) {
    const Rect seen = Bounds(quad).Intersection(clip);
    for (size_t index = 0; index < covers.size(); ++index) {
        const Rect& cover = covers[index].pixels;
        // Most quads meet no cover at all.
        if (cover.min.x >= seen.max.x || cover.max.x <= seen.min.x || cover.min.y >= seen.max.y ||
            cover.max.y <= seen.min.y)
            continue;
        const Rect hidden = seen.Intersection(cover);
        // Tested before the size and shape, so that a tiny or rotated quad is dropped too when its
        // bounds are wholly covered.
        if (hidden == seen) return;
        if (Area(hidden) < kSmallestHiddenArea || !CanBeCut(quad)) continue;
        // Full-width strips above and below the hidden part, then the pieces left and right of it.
        // They do not overlap, so nothing translucent is drawn twice. If 20 to 70 is hidden both
        // ways in a square of 100, their areas are 2000 + 3000 + 1000 + 1500 = 7500, which is
        // 10000 less the hidden 2500.
        const Rect around[] = {{seen.min, {seen.max.x, hidden.min.y}},
                               {{seen.min.x, hidden.max.y}, seen.max},
                               {{seen.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                               {{hidden.max.x, hidden.min.y}, {seen.max.x, hidden.max.y}}};
        for (const Rect& part : around) {
            // Goes on with the next cover: those up to this one either miss the quad, hide too
            // little of it or have just been cut out.
            if (!part.IsEmpty()) AddUncovered(Cut(quad, part), clip, covers.subspan(index + 1), out);
        }
        return;
    }
    out.insert(out.end(), quad.begin(), quad.end());
}

}  // namespace

void DrawList::AddCover(const Affine& toWorld, const Rect& local, Color color) {
    const Affine toScreen = _view * toWorld;
    // A rotated or skewed rectangle does not fill its bounds, and a faded one lets things show
    // through. Quads of an open picture do not go into `_vertices`, so they can hide nothing
    // there.
    if (_openOffscreen >= 0 || color.a < 1 || _alpha < 1 || toScreen.x.y != 0 || toScreen.y.x != 0) return;
    const Rect area = FlipY(toScreen.Bounds(local).Intersection(_clip));
    // Rounds inwards, because a pixel that is covered in part still shows what lies beneath: 10.3
    // to 200.7 becomes 11 to 200.
    const Rect pixels{{std::ceil(area.min.x), std::ceil(area.min.y)}, {std::floor(area.max.x), std::floor(area.max.y)}};
    // The count is the index of the quad about to be added, so this must be called before that
    // quad, and what already lies in the list is what it hides.
    if (Area(pixels) >= kSmallestCoverArea) _covers.push_back({pixels, static_cast<int>(_vertices.size())});
}

// Walks the quads and the covers together, both in drawing order. Covers at or before the current
// quad are dropped from the front, since they lie beneath it or are the quad itself.
void DrawList::DropHidden() {
    std::span<const Cover> covers = _covers;
    _spareVertices.clear();
    for (Batch& batch : _batches) {
        const Rect clip = FlipY(batch.clip);
        const int first = static_cast<int>(_spareVertices.size());
        const int end = batch.firstVertex + batch.vertexCount;
        for (int at = batch.firstVertex; at < end; at += 4) {
            while (!covers.empty() && covers.front().firstVertex <= at) covers = covers.subspan(1);
            // Nothing later hides anything here, so the rest of the batch is copied unchanged.
            if (covers.empty()) {
                _spareVertices.insert(_spareVertices.end(), _vertices.begin() + at, _vertices.begin() + end);
                break;
            }
            const Vertex* corner = &_vertices[at];
            AddUncovered({corner[0], corner[1], corner[2], corner[3]}, clip, covers, _spareVertices);
        }
        // Cutting may add or remove vertices, so each batch is pointed at its new range.
        batch.firstVertex = first;
        batch.vertexCount = static_cast<int>(_spareVertices.size()) - first;
    }
    std::erase_if(_batches, [](const Batch& batch) { return batch.vertexCount == 0; });
    // Swapping keeps the storage of both arrays for the next time.
    std::swap(_vertices, _spareVertices);
    // The covers' indices refer to the old vertices and mean nothing for the new ones.
    _covers.clear();
}

}  // namespace velmora
