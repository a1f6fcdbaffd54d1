// A sprite on a node, in the UI or in the world. Without a size it takes its sprite's own.
#pragma once

#include "engine/render/sprite_mesh.h"
#include "engine/ui/widget.h"

namespace velmora {

class Image : public Widget {
public:
    static void Describe(Schema<Image>& schema);

    ImageMode mode = ImageMode::Sliced;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;
    bool additive = false;
    bool grey = false;
    bool flipX = false;
    bool flipY = false;

    /// An unknown name is a reported error and shows nothing; an empty name just shows nothing.
    void SetSprite(std::string_view name);
    /// A sprite of a bundle, which `owner` keeps loaded.
    void SetSprite(const SpriteFrame* frame, std::shared_ptr<const void> owner = {});
    const std::string& SpriteName() const { return _spriteName; }
    const SpriteFrame* Frame() const { return _frame; }

    /// Goes back to the sprite's own size.
    void UseNativeSize() { SetSize({0, 0}); }
    /// Puts the sprite's own origin on the node.
    void UseNativePivot();

    void Draw(DrawList& list) override;

protected:
    Vec2 OwnSize() const override;
    /// Opaque, because the stage applies every widget's alpha.
    SpriteStyle Style() const;
    void DrawFrame(DrawList& list, const SpriteFrame& frame, const SpriteStyle& style) const;

private:
    std::string _spriteName;
    const SpriteFrame* _frame = nullptr;
    std::shared_ptr<const void> _frameOwner;
};

/// Shows a row of sprites, one after another, on the Image of its node.
class SpriteAnimation : public Component {
public:
    static void Describe(Schema<SpriteAnimation>& schema);

    std::vector<std::string> frames;
    float framesPerSecond = 20;
    /// One that does not loop disables itself, and clears the image, after its last frame.
    bool loop = false;

    void Restart();

private:
    void OnUpdate() override;

    float _elapsed = 0;
};

}  // namespace velmora
