/*
 * Rasterizes with Cairo into one image that the canvas owns. Colours come in as 0xRRGGBB, with
 * blue in the lowest byte. Pictures and figure parts alike end in Stamp, which maps an image onto
 * a parallelogram; a figure first needs its pose solved, which a Still does on construction. Each
 * call paints over what is there, so call order decides what lies on top.
 */
#include "bake/canvas.h"

#include <fmt/core.h>
#include <glm/packing.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::bake {
namespace {

/// Below this many pixels a part is not drawn, because Cairo refuses a matrix that it cannot invert.
constexpr float kSmallestArea = 0.5f;

// Works on its own copy, so the figure's picture stays untouched. Alpha is multiplied by 1 and
// kept.
Image Tinted(Image image, glm::vec3 tint) {
    const glm::vec4 bgra(tint.b, tint.g, tint.r, 1);
    for (uint32_t& pixel : image.pixels) pixel = glm::packUnorm4x8(glm::unpackUnorm4x8(pixel) * bgra);
    return image;
}

}  // namespace

// Keeps only a pointer, so the figure must outlive the still. Without an animation the rest pose
// is solved.
Still::Still(const Figure& shown, int skinIndex, const Rig::Animation* animation, float time)
    : figure(&shown), skin(skinIndex) {
    pose.Reset(shown.rig);
    if (animation) pose.Apply(*animation, time);
    pose.Solve();
}

Canvas::Canvas(glm::vec2 size, uint32_t rgb)
    : _image(static_cast<int>(size.x), static_cast<int>(size.y)), _context(_image.Edit()) {
    cairo_select_font_face(_context.get(), "M PLUS 2", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    Fill({{0, 0}, size}, rgb);
}

void Canvas::SetColor(uint32_t rgb) {
    const glm::vec4 bgra = glm::unpackUnorm4x8(rgb);
    cairo_set_source_rgb(_context.get(), bgra[2], bgra[1], bgra[0]);
}

void Canvas::Fill(const Box& box, uint32_t rgb) {
    SetColor(rgb);
    cairo_rectangle(_context.get(), box.min.x, box.min.y, box.Size().x, box.Size().y);
    cairo_fill(_context.get());
}

void Canvas::Caption(glm::vec2 baseline, const std::string& text, uint32_t rgb, float size) {
    SetColor(rgb);
    cairo_set_font_size(_context.get(), size);
    cairo_move_to(_context.get(), baseline.x, baseline.y);
    cairo_show_text(_context.get(), text.c_str());
    cairo_new_path(_context.get());
}

void Canvas::Stamp(const Image& image, glm::vec2 corner, glm::vec2 across, glm::vec2 down, float alpha) {
    // The determinant is the area in pixels: 100 by 0.004 gives 0.4 and is skipped.
    if (std::abs(across.x * down.y - across.y * down.x) < kSmallestArea) return;
    across /= image.width;
    down /= image.height;
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, corner.x, corner.y};
    cairo_t* context = _context.get();
    cairo_save(context);
    cairo_transform(context, &matrix);
    cairo_set_source_surface(context, image.View().get(), 0, 0);
    // Repeats the border pixels outward; otherwise a scaled picture's edges would blend with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, image.width, image.height);
    cairo_clip(context);
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
}

void Canvas::Draw(const Image& image, const Box& box) {
    // Whole pixels keep the edges sharp: 10.4 to 20.6 becomes 10 to 21.
    const Box snapped{glm::round(box.min), glm::round(box.max)};
    Stamp(image, snapped.min, {snapped.Size().x, 0}, {0, snapped.Size().y}, 1);
}

void Canvas::Draw(const Still& still, glm::vec2 origin, float pixelsPerWorldUnit) {
    for (const Rig::Part& part : still.figure->rig.parts) {
        if (!still.pose.Shows(part, still.skin)) continue;
        const BonePose& bone = still.pose.Bone(part.bone);
        const auto place = [&](float x, float y) {
            return origin + bone.transform({x, y}) * glm::vec2(pixelsPerWorldUnit, -pixelsPerWorldUnit);
        };
        const Image& image = std::ranges::find(still.figure->pictures, part.sprite, &NamedPicture::name)->picture.image;
        const glm::vec3 tint(bone.color.r, bone.color.g, bone.color.b);
        // The rig's y points up, so the picture's top left corner is at min.x and max.y.
        // Subtracting it turns two other corners into edge vectors, which carry the bone's
        // rotation and scale.
        const glm::vec2 corner = place(part.min.x, part.max.y);
        cairo_set_operator(_context.get(), part.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        Stamp(tint == glm::vec3(1) ? image : Tinted(image, tint), corner, place(part.max.x, part.max.y) - corner,
              place(part.min.x, part.min.y) - corner, bone.color.a);
    }
    // An additive last part would otherwise leave its operator to later fills and captions.
    cairo_set_operator(_context.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::Save(const std::string& path) const {
    if (cairo_surface_write_to_png(cairo_get_target(_context.get()), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", path));
    }
}

}  // namespace velmora::bake
