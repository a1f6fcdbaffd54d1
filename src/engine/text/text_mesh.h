// Turns shaped text into quads of the glyph atlas: the shadow, then the outline, then the letters.
#pragma once

#include "engine/base/math.h"
#include "engine/text/shaping.h"

namespace velmora {

class DrawList;

/// Lengths are in ems.
struct TextLook {
    Color color;
    Color gradient;
    float outline = 0;
    Color outlineColor;
    Vec2 shadowOffset{0};
    Color shadowColor;
};

/// `toScreen` leads from the text's ems to pixels. Upright text that keeps its size is rasterised at exactly that size
/// and set on the pixel grid; text that turns or grows borrows one of a few standard sizes.
void DrawText(DrawList& list, const ShapedText& text, const Affine& toScreen, const TextLook& look, bool keepsItsSize);

}  // namespace velmora
