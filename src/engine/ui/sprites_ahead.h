// Keeps the pages of some sprites ready while it is drawn, for a screen that may open next. They are unpacked in the
// background and uploaded one a frame, so that the first frame of that screen need not wait for them. Draws nothing.
// In a scene file: <SpritesAhead sprites="title_backdrop logo_velmora"/>, sprites of the data folder's atlases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace velmora {

struct SpriteFrame;

class SpritesAhead : public Drawable {
public:
    static void Describe(Schema<SpritesAhead>& schema);

    /// `owners` keep the bundles of those sprites open.
    void SetSprites(std::vector<const SpriteFrame*> sprites, std::vector<std::shared_ptr<const void>> owners = {});
    /// An unknown name is a reported error.
    void SetSpriteNames(const std::vector<std::string>& names);

    void Draw(DrawList& list) override;

private:
    std::vector<const SpriteFrame*> _sprites;
    std::vector<std::shared_ptr<const void>> _owners;
};

}  // namespace velmora
