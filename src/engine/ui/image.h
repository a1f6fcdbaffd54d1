// A sprite on a node, in the UI or in the world. Without a size it takes its sprite's own.
#pragma once

#include "engine/ui/widget.h"

namespace velmora {

struct SpriteFrame;

/// Sliced keeps the sprite's nine-slice borders, if it has any. Fit keeps its proportions inside the rectangle.
VELMORA_ENUM(ImageMode, Sliced, Plain, Fit, Tiled);
/// The way in which a partly filled image grows. The round ones start at twelve o'clock.
VELMORA_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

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
    void DrawFrame(DrawList& list, const SpriteFrame& frame, Color tint, bool greyed) const;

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
