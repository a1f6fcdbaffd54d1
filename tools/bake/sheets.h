// Contact sheets: pictures of the art, for the people who draw it.
#pragma once

#include <string>
#include <vector>

#include "bake/figure_sources.h"
#include "bake/sprite_sources.h"

namespace velmora::bake {

struct SheetRequest {
    std::string folder;
    /// Names of figures, bundles, atlases or source files; empty for everything.
    std::vector<std::string> only;
};

/// A sheet for each figure and each file of sprites, and overviews of the cast, the bullets and the effects.
void WriteSheets(const SheetRequest& request, const std::vector<FigureSource>& figures,
                 const std::vector<SpriteSet>& spriteSets, Problems& problems);

}  // namespace velmora::bake
