// A picture that arrives while the game runs, such as a download. An Image shows it with
// `SetSprite(&picture->frame, picture)`.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/atlas.h"

namespace velmora {

struct Picture {
    static constexpr int kLongestSide = 4096;

    /// Null for bytes that are no PNG, or one that is too large.
    static std::shared_ptr<const Picture> FromPng(std::string_view bytes);

    TexturePage page;
    SpriteFrame frame;
};

}  // namespace velmora
