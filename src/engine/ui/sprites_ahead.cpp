/*
 * Names the pages of its sprites to the draw list at each draw, so they are asked for only while
 * this is drawn.
 */
#include "engine/ui/sprites_ahead.h"

#include "engine/assets/atlas.h"
#include "engine/base/error.h"
#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(SpritesAhead);

void SpritesAhead::Describe(Schema<SpritesAhead>& schema) {
    schema.Property<std::vector<std::string>>("sprites", &SpritesAhead::SetSpriteNames);
}

void SpritesAhead::SetSprites(std::vector<const SpriteFrame*> sprites,
                              std::vector<std::shared_ptr<const void>> owners) {
    // The old frames go before their owners, so no pointer is left to a bundle that has been let
    // go.
    _sprites = std::move(sprites);
    _owners = std::move(owners);
}

void SpritesAhead::SetSpriteNames(const std::vector<std::string>& names) {
    std::vector<const SpriteFrame*> sprites;
    for (const std::string& name : names) {
        sprites.push_back(FindSprite(name));
        // An unknown name stays in the list as null, which Draw skips; the other sprites still
        // load.
        if (!sprites.back()) ReportError("there is no sprite " + name);
    }
    SetSprites(std::move(sprites));
}

void SpritesAhead::Draw(DrawList& list) {
    for (const SpriteFrame* sprite : _sprites) {
        if (sprite) list.Foresee({sprite->page});
    }
}

}  // namespace velmora
