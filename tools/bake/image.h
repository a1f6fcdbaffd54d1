// Pixels in memory, and drawings turned into them.
#pragma once

#include <cairo.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "bake/svg_cutter.h"

namespace velmora::bake {

/// An upright rectangle, empty at first.
struct Box {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x >= max.x || min.y >= max.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) / 2.0f; }
    void Add(glm::vec2 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Add(const Box& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB words, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}
    bool operator==(const Image&) const = default;

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// A view of the pixels for Cairo to read.
    Surface View() const;
    /// A context that draws on the pixels.
    Context Edit();
};

/// An image and the box of the drawing that it covers.
struct Picture {
    Image image;
    Box box;
};

/// Draws what lies within `box` over the whole image.
void Paint(Image& image, const Drawing& drawing, const Box& box);
Picture Rasterize(const Drawing& drawing, const Box& box, float pixelsPerUnit);
/// All of a drawing, with a thin clear margin. The image is empty when nothing shows.
Picture RasterizeTrimmed(const Drawing& drawing, float pixelsPerUnit);

}  // namespace velmora::bake
