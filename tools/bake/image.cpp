/*
 * Turns SVG markup into pixels with librsvg and Cairo. Parse wraps the markup in a root element
 * whose viewBox is the wanted box, so that Paint can stretch exactly that box over an image.
 * Rasterize makes the image for a given box, while RasterizeTrimmed first asks InkExtent where to
 * look, draws a generous area and cuts it down to the pixels that are set.
 */
#include "bake/image.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace velmora::bake {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kClearMargin = 2;
/// Blurs reach beyond the extent that librsvg reports.
constexpr float kFilterReach = 60;
constexpr float kInkSlack = 4;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: its message is copied out first, because the error is freed before Fail is
// called.
void Check(bool succeeded, GError* error, const Drawing& drawing) {
    if (succeeded) return;
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    Fail(drawing.source, message);
}

Handle Parse(const Drawing& drawing, const Box& view) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        view.min.x, view.min.y, view.Size().x, view.Size().y, drawing.markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    Check(handle != nullptr, error, drawing);
    return handle;
}

Box InkExtent(const Drawing& drawing) {
    constexpr float kSide = 1000;
    // The viewport equals the viewBox, so one pixel is one drawing unit and the ink needs no
    // scaling back.
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{};
    GError* error = nullptr;
    const bool measured = rsvg_handle_get_geometry_for_layer(Parse(drawing, {{0, 0}, {kSide, kSide}}).get(), nullptr,
                                                             &viewport, &ink, nullptr, &error);
    Check(measured, error, drawing);
    return {glm::vec2(ink.x, ink.y), glm::vec2(ink.x + ink.width, ink.y + ink.height)};
}

}  // namespace

// The surface borrows the pixels, so it must not outlive the image or a resize of its vector.
Surface Image::View() const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    const int stride = width * static_cast<int>(sizeof(uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, stride),
            cairo_surface_destroy};
}

Context Image::Edit() {
    // The context holds its own reference to the surface, which therefore survives the temporary
    // handle from View.
    return {cairo_create(View().get()), cairo_destroy};
}

void Paint(Image& image, const Drawing& drawing, const Box& box) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(Parse(drawing, box).get(), image.Edit().get(), &viewport, &error);
    Check(drawn, error, drawing);
}

Picture Rasterize(const Drawing& drawing, const Box& box, float pixelsPerUnit) {
    const glm::vec2 size = glm::round(box.Size() * pixelsPerUnit);
    if (!(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestSide)) {
        Fail(drawing.source, fmt::format("a picture of {} by {} pixels cannot be baked", size.x, size.y));
    }
    Picture picture{Image(static_cast<int>(size.x), static_cast<int>(size.y)), box};
    Paint(picture.image, drawing, box);
    return picture;
}

Picture RasterizeTrimmed(const Drawing& drawing, float pixelsPerUnit) {
    const Box ink = InkExtent(drawing);
    if (ink.Empty()) return {};
    const float slack = drawing.markup.find("<filter") == std::string::npos ? kInkSlack : kFilterReach;
    // Snapping outwards to the pixel grid makes the size a whole number of pixels, so Rasterize
    // does not stretch it. At 2 pixels per unit, ink from 10.3 to 20.3 with a slack of 4 gives 6
    // to 24.5, which is 37 pixels.
    const Box loose{glm::floor((ink.min - slack) * pixelsPerUnit) / pixelsPerUnit,
                    glm::ceil((ink.max + slack) * pixelsPerUnit) / pixelsPerUnit};
    const Image whole = Rasterize(drawing, loose, pixelsPerUnit).image;

    glm::ivec2 first(whole.width, whole.height);
    // Stays at -1 when no pixel is set, which is how an invisible drawing is told apart below.
    glm::ivec2 last(-1);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // The corner may be negative when ink lies near the edge; only the range from first to last is
    // read from the large image. A first of 5 and a last of 9 give corner 3 and size 9: two clear,
    // five copied, two clear.
    const glm::ivec2 corner = first - kClearMargin;
    const glm::ivec2 size = last - corner + 1 + kClearMargin;
    Picture picture{
        Image(size.x, size.y),
        {loose.min + glm::vec2(corner) / pixelsPerUnit, loose.min + glm::vec2(corner + size) / pixelsPerUnit}};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) picture.image.At(x - corner.x, y - corner.y) = whole.At(x, y);
    }
    return picture;
}

}  // namespace velmora::bake
