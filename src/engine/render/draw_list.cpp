/*
 * Turns quads from world space into vertices with premultiplied colours, and groups neighbours
 * that share a texture and clip into batches. SetContext supplies the view, clip and alpha for the
 * quads that follow it. AddSprite goes through AddQuad to AddScreenQuad, which stores the corners
 * for the screen. Between BeginOffscreen and EndOffscreen the corners go to the offscreen arrays
 * instead, and EndOffscreen lays the finished picture on the screen as one more quad.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <utility>

#include "engine/assets/atlas.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

/// Around an offscreen picture, in pixels, so that the smoothing at its edges stays on it.
constexpr float kOffscreenMargin = 1;

}  // namespace

void DrawList::AddSprite(const SpriteFrame& frame, const Affine& toWorld, Color color, bool additive) {
    AddQuad({frame.page}, toWorld, {-frame.origin, frame.size - frame.origin}, frame.uv, color, additive);
}

void DrawList::AddQuad(Texture texture, const Affine& toWorld, const Rect& local, glm::vec4 uv, Color color,
                       bool additive) {
    const Affine toScreen = _view * toWorld;
    if (color.a <= 0 || !toScreen.Bounds(local).Overlaps(_clip)) return;
    const Bytes bytes = Pack(color, additive);
    // The corners run bottom left, bottom right, top right, top left with y still pointing up, so
    // the two lower ones take uv[3], the bottom of the texture.
    AddScreenQuad(texture, {{{toScreen(local.min), bytes, {uv[0], uv[3]}},
                             {toScreen({local.max.x, local.min.y}), bytes, {uv[2], uv[3]}},
                             {toScreen(local.max), bytes, {uv[2], uv[1]}},
                             {toScreen({local.min.x, local.max.y}), bytes, {uv[0], uv[1]}}}});
}

void DrawList::AddScreenQuad(Texture texture, const std::array<Vertex, 4>& corners) {
    if (_openOffscreen >= 0) return AddOffscreenQuad(texture, corners);
    // Only the last batch may grow. Joining an earlier one would draw this quad beneath those
    // added in between.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip) {
        _batches.push_back({texture, _clip, static_cast<int>(_vertices.size())});
    }
    const float height = Screen::Size().y;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Flips just the corners that were added now. On a screen 720 pixels high, y = 700 becomes 20.
    for (Vertex& corner : std::span(_vertices).last(corners.size())) corner.position.y = height - corner.position.y;
    _batches.back().vertexCount += corners.size();
}

void DrawList::AddOffscreenQuad(Texture texture, const std::array<Vertex, 4>& corners) {
    if (_offscreenBatches.empty() || _offscreenBatches.back().texture != texture) {
        _offscreenBatches.push_back({texture, {}, static_cast<int>(_offscreenVertices.size())});
    }
    const Offscreen& picture = _offscreens[_openOffscreen];
    // Moves screen positions onto the page. With pixels.min at (99, 199) and place at (300, 0), a
    // corner at (100, 200) lands on (301, 1).
    const Vec2 shift = picture.place - picture.pixels.min;
    const float height = Screen::Size().y;
    for (Vertex corner : corners) {
        corner.position = Vec2(corner.position.x, height - corner.position.y) + shift;
        _offscreenVertices.push_back(corner);
    }
    _offscreenBatches.back().vertexCount += corners.size();
}

bool DrawList::BeginOffscreen(const Affine& toWorld, const Rect& local) {
    if (_openOffscreen >= 0 || local.IsEmpty()) return false;
    const Rect seen = (_view * toWorld).Bounds(local);
    if (!seen.Overlaps(_clip)) return false;
    const float height = Screen::Size().y;
    // Flipping swaps the two y bounds, so the top comes from seen.max.y. With a height of 720 and
    // y from 100.4 to 200.6, the picture spans floor(519.4) - 1 = 518 to ceil(619.6) + 1 = 621.
    const Rect pixels{{std::floor(seen.min.x) - kOffscreenMargin, std::floor(height - seen.max.y) - kOffscreenMargin},
                      {std::ceil(seen.max.x) + kOffscreenMargin, std::ceil(height - seen.min.y) + kOffscreenMargin}};
    const glm::ivec2 size(pixels.Size());
    glm::ivec3& row = _offscreenShelf;
    // Starts a new row below the tallest picture of the last one. From (2000, 0, 90), a picture
    // 100 wide would end at 2100, past 2048, so the row becomes (0, 90, 0).
    if (row.x + size.x > kOffscreenWidth) row = {0, row.y + row.z, 0};
    if (size.x > kOffscreenWidth || row.y + size.y > kOffscreenMostHeight) return false;

    _offscreens.push_back({pixels, Vec2(row.x, row.y)});
    row.x += size.x;
    row.z = std::max(row.z, size.y);
    _openOffscreen = static_cast<int>(_offscreens.size()) - 1;
    // The parts are drawn at full strength; the inherited alpha is set aside and applied once, to
    // the finished picture.
    _alphaOutsideOffscreen = std::exchange(_alpha, 1.0f);
    return true;
}

void DrawList::EndOffscreen(float alpha) {
    // With no picture open the index is -1, which `at` rejects by throwing.
    const Offscreen& picture = _offscreens.at(_openOffscreen);
    // The picture is closed before its quad is added, or AddScreenQuad would put the quad into the
    // picture itself. The alpha is restored before Pack reads it.
    _openOffscreen = -1;
    _alpha = _alphaOutsideOffscreen;
    const Bytes bytes = Pack(Color().WithAlpha(alpha));
    const float height = Screen::Size().y;
    const Rect& on = picture.pixels;
    // These uvs are pixels of the page, not shares of it, since the page's height is not settled
    // until the last picture is placed.
    const Vec2 low = picture.place, high = picture.place + on.Size();
    AddScreenQuad({.isOffscreen = true}, {{{{on.min.x, height - on.max.y}, bytes, {low.x, high.y}},
                                           {{on.max.x, height - on.max.y}, bytes, high},
                                           {{on.max.x, height - on.min.y}, bytes, {high.x, low.y}},
                                           {{on.min.x, height - on.min.y}, bytes, low}}});
}

DrawList::Bytes DrawList::Pack(Color color, bool additive) const {
    const float alpha = Clamp01(color.a) * _alpha;
    // Adding 0.5 rounds to the nearest: a full channel at alpha 0.5 gives 127.5 + 0.5 = 128. An
    // additive colour stores alpha 0, so premultiplied blending keeps everything beneath it and
    // adds the light on top.
    const auto toByte = [alpha](float channel) { return ToInt<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(additive ? 0 : 1)};
}

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _covers.clear();
    _foreseen.clear();
    _offscreens.clear();
    _offscreenVertices.clear();
    _offscreenBatches.clear();
    _offscreenShelf = glm::ivec3(0);
    _openOffscreen = -1;
}

void DrawList::Foresee(Texture texture) {
    // Solid colour, glyphs and the offscreen page have no sprite page to load, and whoever reads
    // this list follows the pointer without a check.
    if (texture.page && std::ranges::count(_foreseen, texture) == 0) _foreseen.push_back(texture);
}

void DrawList::SetContext(const Affine& view, const Rect& clip, float alpha) {
    _view = view;
    _clip = clip;
    _alpha = alpha;
}

}  // namespace velmora
