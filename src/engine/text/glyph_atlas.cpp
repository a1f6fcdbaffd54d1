#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/scene/world.h"

namespace velmora {
namespace {

constexpr int kMostPages = 2;

}  // namespace

size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    return uint64_t{key.index} << 40 ^ uint64_t { key.face } << 32 ^ uint64_t { key.size } << 16 ^ key.outline << 8 ^
           key.shift;
}

GlyphAtlas& GlyphAtlas::Get() {
    return World::Get().Shared<GlyphAtlas>();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    // The map keeps its entries in place, so the pointers stay good until the atlas starts afresh.
    Recent& recent = _recent[Hash{}(key) * 0x9E3779B97F4A7C15u >> (64 - kRecentBits)];
    if (recent.glyph && recent.key == key) return *recent.glyph;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        entry->second = Pack(RasteriseGlyph(key.face, key.index, key.size / kStepsPerPixel,
                                            key.outline / kStepsPerPixel, key.shift / kStepsPerPixel));
    }
    recent = {key, &entry->second};
    return entry->second;
}

// A bitmap has a clear rim, and is shown to the middle of it, so whatever lies beside it on the page is never sampled.
GlyphAtlas::Glyph GlyphAtlas::Pack(GlyphBitmap bitmap) {
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kPageSize) return {};
    if (_pen.x + bitmap.width > kPageSize) _pen = {0, _pen.y + std::exchange(_shelfHeight, 0)};
    if (_pen.y + bitmap.height > kPageSize) {
        ++_page;
        _pen = {0, 0};
        _shelfHeight = 0;
    }
    const Vec2 size = Vec2(bitmap.width, bitmap.height) - 1.0f;
    const Vec2 onPage = Vec2(_pen) + 0.5f;
    const Vec2 corner(bitmap.offset.x + 0.5f, -bitmap.offset.y - 0.5f - size.y);
    const Glyph glyph{_page, glm::vec4(onPage, onPage + size) / float{kPageSize}, {corner, corner + size}};

    const glm::ivec2 place = _pen;
    _pen.x += bitmap.width;
    _shelfHeight = std::max(_shelfHeight, bitmap.height);
    _uploads.push_back({_page, place, std::move(bitmap)});
    return glyph;
}

std::vector<GlyphAtlas::Upload> GlyphAtlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void GlyphAtlas::Trim() {
    if (_page >= kMostPages) *this = {};
}

}  // namespace velmora
