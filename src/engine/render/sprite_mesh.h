// Fits a sprite to a rectangle: stretched, nine-sliced, kept in proportion or tiled, and whole or partly filled.
#pragma once

#include "engine/base/math.h"
#include "engine/base/reflect.h"

namespace velmora {

class DrawList;
struct SpriteFrame;

/// Sliced keeps the sprite's nine-slice borders, if it has any. Fit keeps its proportions inside the rectangle.
VELMORA_ENUM(ImageMode, Sliced, Plain, Fit, Tiled);
/// The way in which a partly filled image grows. The round ones start at twelve o'clock.
VELMORA_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

struct SpriteStyle {
    ImageMode mode = ImageMode::Sliced;
    Color color;
    bool additive = false;
    bool grey = false;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;
};

/// The part of `rect` that a straight fill covers; all of it for a round one.
Rect FilledPart(Rect rect, FillDirection direction, float amount);

void DrawSprite(DrawList& list, const SpriteFrame& frame, const Affine& toWorld, Rect rect, const SpriteStyle& style);

}  // namespace velmora
