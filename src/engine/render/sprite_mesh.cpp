#include "engine/render/sprite_mesh.h"

#include <span>

#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"

namespace velmora {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
/// A round fill is cut at every corner and at the middle of every side.
constexpr int kOctants = 8;
/// Beyond this many tiles in view they are too small to tell apart, and too many to draw.
constexpr float kMostTiles = 16384;
/// In pixels. A smaller patch is not worth a batch of its own.
constexpr float kLargeArea = 96 * 96;

struct Mesher {
    DrawList& list;
    const SpriteFrame& frame;
    const Affine& toWorld;
    const SpriteStyle& style;
    Rect rect;

    Texture Source() const { return {frame.page, style.grey}; }

    /// `share` runs from the sprite's bottom left corner (0, 0) to (1, 1).
    Vec2 Uv(Vec2 share) const {
        return {std::lerp(frame.uv[0], frame.uv[2], share.x), std::lerp(frame.uv[3], frame.uv[1], share.y)};
    }

    bool IsLarge(const Rect& place) const {
        const Vec2 pixels = (list.View() * toWorld).Bounds(place).Size();
        return pixels.x * pixels.y >= kLargeArea;
    }

    /// Shows the `source` share of the sprite over `place`, as far as that is filled.
    void Patch(const Rect& place, const Rect& source, bool isCore) const {
        const Rect shown = place.Intersection(FilledPart(rect, style.fillDirection, style.fillAmount));
        if (shown.IsEmpty()) return;
        if (isCore && frame.isCoreOpaque && !style.additive) list.AddCover(toWorld, shown, style.color);
        if (isCore && frame.coreColor && !style.grey && IsLarge(shown)) {
            // Solid colour is ten times as quick to draw as a texture, where OpenGL is software.
            const glm::vec4 solid = *frame.coreColor;
            return list.AddQuad({}, toWorld, shown, {}, style.color * Color{solid[0], solid[1], solid[2], solid[3]},
                                style.additive);
        }
        const Vec2 low = Uv(source.min + (shown.min - place.min) / place.Size() * source.Size());
        const Vec2 high = Uv(source.min + (shown.max - place.min) / place.Size() * source.Size());
        list.AddQuad(Source(), toWorld, shown, {low.x, high.y, high.x, low.y}, style.color, style.additive);
    }

    void Whole(const Rect& place) const { Patch(place, kWholeSprite, frame.slice == glm::vec4(0)); }

    /// Where the sprite is drawn at its own length along an axis, its three bands along it are one: the borders and
    /// the middle keep their lengths anyway. Small images such as bars then take a third of the quads. A large one
    /// keeps its middle apart, which may be covered or drawn in solid colour.
    bool KeepsBands(int axis) const {
        const float drawn = rect.Size()[axis], own = frame.size[axis];
        const bool isOwnLength = std::abs(drawn - own) <= own * 1e-4f;
        return !isOwnLength || ((frame.isCoreOpaque || frame.coreColor) && IsLarge(rect));
    }

    void Slices() const {
        const Vec2 low(frame.slice[0], frame.slice[3]), high(frame.slice[2], frame.slice[1]);
        Vec2 squeeze(1);
        for (int axis : {0, 1}) {
            const float borders = low[axis] + high[axis];
            if (borders > rect.Size()[axis]) squeeze[axis] = rect.Size()[axis] / borders;
        }
        const Vec2 places[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
        const Vec2 shares[] = {Vec2(0), low / frame.size, 1.0f - high / frame.size, Vec2(1)};
        // The edges of the bands along each axis, as indices into `places` and `shares`.
        static constexpr int kThreeBands[] = {0, 1, 2, 3}, kOneBand[] = {0, 3};
        const auto edgesAlong = [&](int axis) {
            return KeepsBands(axis) ? std::span<const int>(kThreeBands) : std::span<const int>(kOneBand);
        };
        const std::span<const int> columns = edgesAlong(0), rows = edgesAlong(1);
        for (size_t row = 0; row + 1 < rows.size(); ++row) {
            for (size_t column = 0; column + 1 < columns.size(); ++column) {
                const int left = columns[column], right = columns[column + 1];
                const int bottom = rows[row], top = rows[row + 1];
                Patch({{places[left].x, places[bottom].y}, {places[right].x, places[top].y}},
                      {{shares[left].x, shares[bottom].y}, {shares[right].x, shares[top].y}},
                      left == 1 && bottom == 1 && right == 2 && top == 2);
            }
        }
    }

    void Tiles() const {
        const Rect inView = (list.View() * toWorld).Inverse().Bounds(list.Clip()).Intersection(rect);
        const Vec2 from = (inView.min - rect.min) / frame.size, to = (inView.max - rect.min) / frame.size;
        if ((to.x - from.x) * (to.y - from.y) > kMostTiles) return Whole(rect);
        for (int row = ToInt(from.y); row < to.y; ++row) {
            for (int column = ToInt(from.x); column < to.x; ++column) {
                Whole({rect.min + Vec2(column, row) * frame.size, rect.min + Vec2(column + 1, row + 1) * frame.size});
            }
        }
    }

    void Sector() const {
        const Affine toScreen = list.View() * toWorld;
        const DrawList::Bytes color = list.Pack(style.color, style.additive);
        const auto vertex = [&](Vec2 share) {
            return DrawList::Vertex{toScreen(rect.min + share * rect.Size()), color, Uv(share)};
        };
        const auto onEdge = [&](float turn) {
            const float angle = 2 * kPi * (style.fillDirection == FillDirection::Clockwise ? turn : -turn);
            const Vec2 ray(std::sin(angle), std::cos(angle));
            return vertex(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        for (int octant = 0; octant < style.fillAmount * kOctants; ++octant) {
            const auto last = onEdge(std::min((octant + 1.0f) / kOctants, style.fillAmount));
            list.AddScreenQuad(Source(), {vertex(Vec2(0.5f)), onEdge(1.0f * octant / kOctants), last, last});
        }
    }
};

}  // namespace

Rect FilledPart(Rect rect, FillDirection direction, float amount) {
    const Vec2 unfilled = rect.Size() * (1 - Clamp01(amount));
    if (direction == FillDirection::Right) rect.max.x -= unfilled.x;
    if (direction == FillDirection::Left) rect.min.x += unfilled.x;
    if (direction == FillDirection::Up) rect.max.y -= unfilled.y;
    if (direction == FillDirection::Down) rect.min.y += unfilled.y;
    return rect;
}

void DrawSprite(DrawList& list, const SpriteFrame& frame, const Affine& toWorld, Rect rect, const SpriteStyle& style) {
    if (rect.IsEmpty() || !(style.fillAmount > 0) || !list.IsVisible(toWorld.Bounds(rect))) return;
    if (style.mode == ImageMode::Fit) {
        const Vec2 room = rect.Size() / frame.size;
        rect = Rect::Around(rect.Centre(), frame.size * std::min(room.x, room.y));
    }
    const Mesher mesher{list, frame, toWorld, style, rect};
    if (style.fillDirection >= FillDirection::Clockwise && style.fillAmount < 1) {
        mesher.Sector();
    } else if (style.mode == ImageMode::Tiled) {
        mesher.Tiles();
    } else if (style.mode == ImageMode::Sliced && frame.slice != glm::vec4(0)) {
        mesher.Slices();
    } else {
        mesher.Whole(rect);
    }
}

}  // namespace velmora
