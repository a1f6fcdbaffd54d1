/*
 * Draws the track as an image and then the bar sprite over it, within the inset and as far as the
 * value fills it. Without a bar sprite the track stands alone.
 */
#include "engine/ui/progress_bar.h"

#include "engine/assets/atlas.h"
#include "engine/ui/widget_schema.h"

namespace velmora {

VELMORA_COMPONENT(ProgressBar, barColor, inset);

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    DescribeImage(schema);
    schema.Property<float>("value", &ProgressBar::SetValue)
        .Property<std::string>("bar",
                               [](ProgressBar& bar, const std::string& name) { bar._bar = RequireSprite(name); });
}

void ProgressBar::SetBarSprite(std::string_view name) {
    Guarded([&] { _bar = RequireSprite(name); });
}

void ProgressBar::Draw(DrawList& list) {
    Image::Draw(list);
    if (!_bar) return;
    const Rect track = LocalRect();
    Rect rect{track.min + inset, track.max - inset};
    SpriteStyle style{.color = barColor, .grey = grey, .fillDirection = fillDirection, .fillAmount = _value};
    // A nine-sliced bar is shortened and keeps its round end; any other is cut off.
    if (_bar->slice != glm::vec4(0) && fillDirection < FillDirection::Clockwise) {
        // The exchange leaves a fill of 1 in the style, so that the shortened bar is not cut a
        // second time: at 0.25, a bar 200 long becomes 50 long and is drawn whole.
        rect = FilledPart(rect, fillDirection, std::exchange(style.fillAmount, 1));
    }
    DrawSprite(list, *_bar, GetNode().LocalToWorld(), rect, style);
}

}  // namespace velmora
