/*
 * Each glyph with ink becomes a screen quad that shows its bitmap from the glyph atlas. DrawText
 * drops text that is too small or out of the clip, then sends the glyphs through one TextMesher in
 * up to three passes, back to front. The mesher settles on one bitmap size for the whole text, and
 * either sets glyphs on the pixel grid or scales their quads.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"

namespace velmora {
namespace {

constexpr float kSteps = GlyphAtlas::kStepsPerPixel;
constexpr float kSmallestStandardSize = 12;
/// Below this size, letters on whole pixels are visibly unevenly spaced, so they get half pixels.
constexpr float kHalfPixelsBelow = 40;
/// Where the gradient starts, in ems above the baseline.
constexpr float kGradientHeight = 0.73f;

/// The next power of √2.
float StandardSize(float pixels) {
    // For 20 pixels, 2 * log2 is 8.64, rounded up to 9, which gives 2^4.5 = 22.6. Bitmaps are thus
    // shrunk by less than √2, and the least size is 16.
    return std::exp2(std::ceil(2 * std::log2(std::max(pixels, kSmallestStandardSize))) / 2);
}

class TextMesher {
public:
    TextMesher(DrawList& list, const Affine& toScreen, bool keepsItsSize) : _list(list), _toScreen(toScreen) {
        const float pixels = Length(toScreen.y);
        // Turned, mirrored or stretched text fails this test; a thousandth of the size is allowed
        // for rounding.
        const bool isUpright = toScreen.y.y > 0 && Distance(toScreen.x, Vec2(pixels, 0)) < pixels / 1000;
        _isOnGrid = keepsItsSize && isUpright && pixels <= GlyphAtlas::kLargestSize;
        _size =
            std::round(std::min(_isOnGrid ? pixels : StandardSize(pixels), GlyphAtlas::kLargestSize) * kSteps) / kSteps;
        // Undoes the borrowed size: a bitmap made at 22.6 for text of 20 pixels is scaled by 0.88.
        if (!_isOnGrid) _fromBitmap = {toScreen.x / _size, toScreen.y / _size};
    }

    void Add(const ShapedGlyph& shaped, Vec2 offset, float outline, Color top, Color foot) {
        if (top.a <= 0) return;
        Vec2 pen = _toScreen(shaped.origin + offset);
        float shift = 0;
        if (_isOnGrid) {
            // At size 20, a pen at 10.3 rounds to 10.5: the quad goes to 10 and the bitmap is
            // drawn shifted by 0.5.
            const float x = _size < kHalfPixelsBelow ? std::round(pen.x * 2) / 2 : std::round(pen.x);
            pen = {std::floor(x), std::round(pen.y)};
            shift = x - pen.x;
        }
        const GlyphAtlas::Glyph& glyph =
            _atlas.Find({shaped.index, shaped.face, ToInt<uint16_t>(_size * kSteps),
                         ToInt<uint8_t>(std::round(outline * _size * kSteps)), ToInt<uint8_t>(shift * kSteps)});
        if (glyph.box.IsEmpty()) return;

        const auto& [low, high] = glyph.box;
        // `y` is in bitmap pixels above the baseline, where the colour is `foot`.
        const auto colorAt = [&](float y) { return _list.Pack(Lerp(foot, top, y / (_size * kGradientHeight))); };
        const DrawList::Bytes upper = colorAt(high.y), lower = top == foot ? upper : colorAt(low.y);
        _fromBitmap.origin = pen;
        _list.AddScreenQuad({.glyphPage = glyph.page},
                            {{{_fromBitmap(low), lower, {glyph.uv[0], glyph.uv[3]}},
                              {_fromBitmap({high.x, low.y}), lower, {glyph.uv[2], glyph.uv[3]}},
                              {_fromBitmap(high), upper, {glyph.uv[2], glyph.uv[1]}},
                              {_fromBitmap({low.x, high.y}), upper, {glyph.uv[0], glyph.uv[1]}}}});
    }

private:
    DrawList& _list;
    GlyphAtlas& _atlas = GlyphAtlas::Get();
    Affine _toScreen;
    Affine _fromBitmap;
    float _size = 0;
    bool _isOnGrid = false;
};

}  // namespace

void DrawText(DrawList& list, const ShapedText& text, const Affine& toScreen, const TextLook& look, bool keepsItsSize) {
    // An em is added on each side for outlines, shadows and letters that overhang.
    const Rect reach{Vec2(0, -text.size.y) - 1.0f, Vec2(text.size.x, 0) + 1.0f};
    // Written as a negation so that a NaN length is turned away too.
    if (!(Length(toScreen.y) >= 1) || !toScreen.Bounds(reach).Overlaps(list.Clip())) return;

    TextMesher mesher(list, toScreen, keepsItsSize);
    const auto colorOf = [&](const ShapedGlyph& glyph) {
        return glyph.rgba ? Color::FromRgba(*glyph.rgba) : look.color;
    };
    const auto addBacking = [&](Vec2 offset, Color color) {
        for (const ShapedGlyph& glyph : text.glyphs) {
            // The backing fades along with its letter, including one made transparent by a colour
            // code.
            const Color faded = color.WithAlpha(color.a * colorOf(glyph).a);
            mesher.Add(glyph, offset, look.outline, faded, faded);
        }
    };
    if (look.shadowOffset != Vec2(0)) addBacking(look.shadowOffset, look.shadowColor);
    if (look.outline > 0) addBacking({0, 0}, look.outlineColor);
    for (const ShapedGlyph& glyph : text.glyphs)
        mesher.Add(glyph, {0, 0}, 0, colorOf(glyph), colorOf(glyph) * look.gradient);
}

}  // namespace velmora
