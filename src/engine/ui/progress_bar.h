// An image (the track, which may be left out) with a second sprite that fills it as far as the value says.
#pragma once

#include "engine/ui/image.h"

namespace velmora {

class ProgressBar : public Image {
public:
    static void Describe(Schema<ProgressBar>& schema);

    Color barColor;
    /// The gap between the track's edge and the bar.
    Vec2 inset{0};

    /// Clamped to 0..1; what is not a number counts as 0.
    void SetValue(float value) { _value = value > 0 ? Clamp01(value) : 0; }
    float Value() const { return _value; }
    void SetBarSprite(std::string_view name);

    void Draw(DrawList& list) override;

private:
    const SpriteFrame* _bar = nullptr;
    float _value = 1;
};

}  // namespace velmora
