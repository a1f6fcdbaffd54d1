// Turns a string into positioned glyphs: fallback fonts, shaping and line breaking for every script.
// Lengths are in ems, so one result serves every font size and window size. Nothing is rasterised here.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(TextAlign, Left, Center, Right);

/// One font file at one weight, numbered as it is first met.
using FaceId = std::uint16_t;

struct ShapedGlyph {
    FaceId face = 0;
    std::uint32_t index = 0;
    glm::vec2 origin{};                 ///< On the baseline, from the block's top left corner, y up.
    std::optional<std::uint32_t> rgba;  ///< Set inside a colour code.
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    glm::vec2 size{};
    int lineCount = 0;
    std::vector<std::string> lines;  ///< What each line holds, without colour codes.
    int missingGlyphs = 0;           ///< Letters that no installed font has.
};

struct ShapeOptions {
    std::string language = "EN";  ///< The game's language code; it chooses the leading face.
    TextAlign align = TextAlign::Center;
    float wrapWidth = 0;  ///< 0 breaks at line feeds only. A word wider than this is kept whole.
    float lineSpacing = 1;
    bool colorCodes = true;
};

/// Results are cached, so asking again for a recent text is cheap.
std::shared_ptr<const ShapedText> ShapeText(std::string_view text, const ShapeOptions& options);

struct FittedText {
    std::shared_ptr<const ShapedText> shaped;
    float shrink = 1;  ///< The share of the font size that is left.
};

/// The text as large as fits `box` (in ems; a side of 0 is unbounded), but never above its own size.
/// It wraps, into lines of about equal length, when the box has a width and either no height or room for a second line.
FittedText FitText(std::string_view text, ShapeOptions options, glm::vec2 box, bool mayWrap);

/// The coverage of one glyph. `offset` leads from the pen position to the top left pixel, y down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    glm::ivec2 offset{};
    std::vector<std::uint8_t> coverage;
};

/// Draws a glyph `pixelSize` to the em, grown by `outline` pixels all round and moved right by `shift` of a pixel.
GlyphBitmap RasteriseGlyph(FaceId face, std::uint32_t index, float pixelSize, float outline, float shift);

}  // namespace velmora
