// Glyphs at the sizes at which they have been drawn, packed on pages. A glyph is rasterised when it is first asked for.
#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/shaping.h"

namespace velmora {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 2048;
    /// Sizes, outlines and shifts are counted in these parts of a pixel.
    static constexpr float kStepsPerPixel = 4;
    /// In pixels; anything larger is drawn magnified.
    static constexpr float kLargestSize = 255;

    struct Key {
        uint32_t index = 0;
        FaceId face = 0;
        uint16_t size = 0;
        uint8_t outline = 0;
        uint8_t shift = 0;

        bool operator==(const Key&) const = default;
    };
    struct Glyph {
        int page = 0;
        glm::vec4 uv{};
        Rect box;  ///< In pixels from the pen position, y up; empty for a blank.
    };
    /// A glyph that the renderer has yet to copy to its page.
    struct Upload {
        int page = 0;
        glm::ivec2 place{};
        GlyphBitmap bitmap;
    };

    /// The World's atlas.
    static GlyphAtlas& Get();

    const Glyph& Find(const Key& key);
    std::vector<Upload> TakeUploads();
    /// Between frames: starts afresh once it has outgrown its pages.
    void Trim();

private:
    struct Hash {
        size_t operator()(const Key& key) const;
    };

    Glyph Pack(GlyphBitmap bitmap);

    /// The glyphs last found, by their hash. A frame mostly asks for those of the one before.
    struct Recent {
        Key key;
        const Glyph* glyph = nullptr;
    };
    static constexpr int kRecentBits = 9;

    std::unordered_map<Key, Glyph, Hash> _glyphs;
    std::array<Recent, 1 << kRecentBits> _recent{};
    std::vector<Upload> _uploads;
    int _page = 0;
    glm::ivec2 _pen{0};
    int _shelfHeight = 0;
};

}  // namespace velmora
