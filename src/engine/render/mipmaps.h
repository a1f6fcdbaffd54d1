// A picture at its own size, halved and quartered. Without the smaller ones, the outlines of art that is drawn at under
// half its size break up. They are made here because a software OpenGL takes twenty times as long over them.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string>

namespace velmora {

struct MipLevel {
    glm::ivec2 size{};
    std::string pixels;  ///< Four bytes each.
};

/// Deeper levels would mix neighbouring sprites of a page.
using Mipmaps = std::array<MipLevel, 3>;

Mipmaps MakeMipmaps(MipLevel whole);

}  // namespace velmora
