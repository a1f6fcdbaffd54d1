/*
 * Counts the pixels a frame's quads cover by geometry alone, without rasterising. Everything the
 * cameras show is drawn into a private list, and each item's new quads are clipped, measured and
 * booked under its kind. Only then are the hidden parts dropped, and the remaining batches give
 * the totals and the load per tile. The order matters, because the counts by kind rely on vertex
 * positions in a list that only grows.
 */
#include "bench/pixel_census.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace velmora::bench {
namespace {

using Polygon = std::vector<Vec2>;

/// The side of the squares that the rasteriser shares out among its threads.
constexpr int kTileSide = 64;

/// One side of the rectangle at a time.
Polygon ClipTo(Polygon polygon, const Rect& clip) {
    // The sides go min x, min y, max x, max y. Each pass clips what the last one left, and a
    // polygon wholly outside ends up empty.
    for (int side = 0; side < 4 && !polygon.empty(); ++side) {
        const int axis = side % 2;
        const bool keepsAbove = side < 2;
        const float edge = keepsAbove ? clip.min[axis] : clip.max[axis];
        const auto isInside = [&](Vec2 point) { return keepsAbove ? point[axis] >= edge : point[axis] <= edge; };
        Polygon kept;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
            if (isInside(from)) kept.push_back(from);
            // The ends lie on different sides of the edge, so the divisor is never zero. From x =
            // -10 to x = 30 with the edge at 0, the cut is 10 / 40 = 0.25 of the way.
            if (isInside(from) != isInside(to))
                kept.push_back(from + (edge - from[axis]) / (to[axis] - from[axis]) * (to - from));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

// The shoelace formula; the absolute value makes the winding irrelevant, and an empty polygon
// gives 0.
double Area(const Polygon& polygon) {
    double twice = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index], b = polygon[(index + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

// The polygon must have at least one point.
Rect Bounds(const Polygon& polygon) {
    Rect bounds{polygon[0], polygon[0]};
    for (const Vec2 point : polygon) bounds = bounds.Union({point, point});
    return bounds;
}

/// Adds the pixels that the quads cover to each tile, and returns them all in screens. The clip is in screen
/// coordinates, the vertices count from the top.
double Cover(std::span<const DrawList::Vertex> all, int firstVertex, int vertexCount, const Rect& clip,
             std::vector<double>* tiles) {
    // Flipping swaps the ends: on a screen 720 high, a clip from y = 100 to 300 becomes 420 to
    // 620.
    const Rect flipped{{clip.min.x, Screen::Size().y - clip.max.y}, {clip.max.x, Screen::Size().y - clip.min.y}};
    const int columns = (Screen::Width() + kTileSide - 1) / kTileSide;
    const auto vertices = all.subspan(firstVertex, vertexCount);
    double pixels = 0;
    for (size_t at = 0; at + 4 <= vertices.size(); at += 4) {
        const Polygon quad = ClipTo(
            {vertices[at].position, vertices[at + 1].position, vertices[at + 2].position, vertices[at + 3].position},
            flipped);
        if (quad.empty()) continue;
        pixels += Area(quad);
        if (!tiles) continue;
        // A quad ending exactly at x = 1280 also reaches column 20, which is the next row's first
        // index, but its overlap with that tile has no area and adds 0. In the last row such an
        // index can fall past the end, hence the check below.
        const glm::ivec2 low = glm::ivec2(Bounds(quad).min) / kTileSide,
                         high = glm::ivec2(Bounds(quad).max) / kTileSide;
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                const Rect tile{Vec2(column, row) * float(kTileSide), Vec2(column + 1, row + 1) * float(kTileSide)};
                const size_t index = row * columns + column;
                if (index < tiles->size()) (*tiles)[index] += Area(ClipTo(quad, tile));
            }
        }
    }
    return pixels / (Screen::Size().x * Screen::Size().y);
}

bool Contains(std::string_view path, std::string_view part) {
    return path.find(part) != std::string_view::npos;
}

/// By the battle's names for its nodes.
std::string KindOf(const Camera& camera, const Drawable& drawable) {
    const std::string path = drawable.GetNode().Path();
    // The first match wins, so the order of these tests decides where a path with several of the
    // names is counted.
    if (camera.isUi) return Contains(path, "Controls/Puzzle/") ? "board" : "ui";
    if (Contains(path, "Text(Clone)/")) return "numbers";
    if (Contains(path, "FighterShadow")) return "shadows";
    if (Contains(path, "HPBar")) return "hp_bars";
    if (Contains(path, "Scenery/")) return "background";
    // One slash means a direct child of a root node. Skeletons nested deeper under a pool count as
    // effects.
    const bool isFigureOfItsOwn = std::ranges::count(path, '/') == 1 && !Contains(path, "_bullet");
    return dynamic_cast<const Skeleton*>(&drawable) && path.starts_with("Pool_Char") && isFigureOfItsOwn ? "fighters"
                                                                                                         : "effects";
}

}  // namespace

// A weighted sum, so the weights of a series must add up to 1 for an average: six censuses at 30 /
// 180 each do. The deepest tile is then the mean of each census's deepest, not the overall
// maximum.
void PixelCensus::Add(const PixelCensus& other, double weight) {
    screens += weight * other.screens;
    batches += weight * other.batches;
    deepestTile += weight * other.deepestTile;
    for (const auto& [kind, share] : other.screensByKind) screensByKind[kind] += weight * share;
}

PixelCensus TakePixelCensus() {
    PixelCensus census;
    DrawList list;
    // What is drawn offscreen is not clipped, and is counted as well as the quad that lays it on the screen.
    const Rect unclipped{Vec2(-1e9f), Vec2(1e9f)};
    // Finds an item's quads by comparing the list's sizes before and after its draw call, so
    // nothing may be removed from the list until all items are counted.
    const auto count = [&](const std::string& kind, const Rect& clip, const auto& draw) {
        const int before = static_cast<int>(list.Vertices().size());
        const int offscreenBefore = static_cast<int>(list.OffscreenVertices().size());
        draw();
        const int added = static_cast<int>(list.Vertices().size()) - before;
        if (added > 0) census.screensByKind[kind] += Cover(list.Vertices(), before, added, clip, nullptr);
        const int addedOffscreen = static_cast<int>(list.OffscreenVertices().size()) - offscreenBefore;
        if (addedOffscreen > 0) {
            census.screensByKind[kind] +=
                Cover(list.OffscreenVertices(), offscreenBefore, addedOffscreen, unclipped, {});
        }
    };
    for (const Ref<Camera>& camera : Camera::All()) {
        list.SetContext({}, camera->PixelViewport(), 1);
        // A camera's background is counted as one quad over its whole viewport.
        count("background", camera->PixelViewport(),
              [&] { list.AddQuad({}, {}, camera->PixelViewport(), {}, camera->background); });
        for (const Staged& item : Stage(*camera)) {
            list.SetContext(item.view, item.clip, item.alpha);
            count(KindOf(*camera, *item.drawable), item.clip, [&] { item.drawable->Draw(list); });
        }
    }
    list.DropHidden();
    // Rounded up as the columns in Cover are, or the indices would not match: 1280x720 gives 20 by
    // 12 tiles.
    const glm::ivec2 tileCount = (glm::ivec2(Screen::Size()) + kTileSide - 1) / kTileSide;
    std::vector<double> tiles(tileCount.x * tileCount.y);
    for (const DrawList::Batch& batch : list.Batches()) {
        census.screens += Cover(list.Vertices(), batch.firstVertex, batch.vertexCount, batch.clip, &tiles);
    }
    // No tiles are passed, so offscreen quads raise the screens and batches but not the deepest
    // tile.
    for (const DrawList::Batch& batch : list.OffscreenBatches()) {
        census.screens += Cover(list.OffscreenVertices(), batch.firstVertex, batch.vertexCount, unclipped, {});
    }
    census.batches = static_cast<double>(list.Batches().size() + list.OffscreenBatches().size());
    // Divided by a full tile even where the screen cuts one off: at 720 high the bottom row shows
    // 16 of its 64 lines, so one layer there counts as 0.25.
    census.deepestTile = std::ranges::max(tiles) / (kTileSide * kTileSide);
    return census;
}

}  // namespace velmora::bench
