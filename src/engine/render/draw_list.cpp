#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/assets/atlas.h"
#include "engine/render/screen.h"

namespace velmora {

void DrawList::AddSprite(const SpriteFrame& frame, const Affine& toWorld, Color color, bool additive) {
    AddQuad({frame.page}, toWorld, {-frame.origin, frame.size - frame.origin}, frame.uv, color, additive);
}

void DrawList::AddQuad(Texture texture, const Affine& toWorld, const Rect& local, glm::vec4 uv, Color color,
                       bool additive) {
    const Affine toScreen = _view * toWorld;
    if (color.a <= 0 || !toScreen.Bounds(local).Overlaps(_clip)) return;
    const Bytes bytes = Pack(color, additive);
    AddScreenQuad(texture, {{{toScreen(local.min), bytes, {uv[0], uv[3]}},
                             {toScreen({local.max.x, local.min.y}), bytes, {uv[2], uv[3]}},
                             {toScreen(local.max), bytes, {uv[2], uv[1]}},
                             {toScreen({local.min.x, local.max.y}), bytes, {uv[0], uv[1]}}}});
}

void DrawList::AddScreenQuad(Texture texture, const std::array<Vertex, 4>& corners) {
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip) {
        _batches.push_back({texture, _clip, static_cast<int>(_vertices.size())});
    }
    const float height = Screen::Size().y;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (Vertex& corner : std::span(_vertices).last(corners.size())) corner.position.y = height - corner.position.y;
    _batches.back().vertexCount += corners.size();
}

DrawList::Bytes DrawList::Pack(Color color, bool additive) const {
    const float alpha = Clamp01(color.a) * _alpha;
    const auto toByte = [alpha](float channel) { return ToInt<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(additive ? 0 : 1)};
}

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _covers.clear();
    _foreseen.clear();
}

void DrawList::Foresee(Texture texture) {
    if (texture.page && std::ranges::count(_foreseen, texture) == 0) _foreseen.push_back(texture);
}

void DrawList::SetContext(const Affine& view, const Rect& clip, float alpha) {
    _view = view;
    _clip = clip;
    _alpha = alpha;
}

}  // namespace velmora
