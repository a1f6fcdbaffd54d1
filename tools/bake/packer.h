// Packs pictures on texture pages, in the form that the engine's Atlas reads.
#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "bake/image.h"
#include "engine/assets/archive.h"

namespace velmora::bake {

struct NamedPicture {
    std::string name;
    Picture picture;
    glm::vec2 origin{};  ///< A point of the drawing.
    glm::vec4 slice{};
    bool ownPage = false;
};

/// The pages and their index. Equal images share their pixels.
Archive::Entries Pack(const std::vector<NamedPicture>& pictures);

}  // namespace velmora::bake
