// The sprite sheets under content/art: the UI's atlases and the background bundles.
#pragma once

#include <string>
#include <vector>

#include "bake/jobs.h"
#include "bake/packer.h"

namespace velmora::bake {

struct SpriteSource {
    std::string name;
    Drawing drawing;
    Box box;
    glm::vec2 origin{};
    glm::vec4 slice{};
    float pixelsPerUnit = 1;
};

/// The sprites that are baked into one file.
struct SpriteSet {
    std::string name;
    bool isBackground = false;
    std::vector<SpriteSource> sprites;
};

/// A bad file or sprite is noted in `problems` and left out.
std::vector<SpriteSet> ReadSpriteSets(const std::string& content, Documents& documents, Problems& problems);
std::vector<NamedPicture> RasterizeSprites(const SpriteSet& set);
Job SpriteJob(const SpriteSet& set);

}  // namespace velmora::bake
