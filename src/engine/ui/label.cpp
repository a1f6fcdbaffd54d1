/*
 * Shapes the text when a size, a line or a drawing first needs it, and keeps the result until a
 * setter or a resize drops it. The setters go through Change; Layout builds the layout again for
 * the measuring methods and for Draw. So sizes are right straight after a setter, before anything
 * has been drawn.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/text/color_codes.h"
#include "engine/text/localization.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/widget_schema.h"

namespace velmora {

VELMORA_COMPONENT(Label, outlineColor, shadowColor, gradient, _lineSpacing, _wrap, _colorCodes, _language);

void Label::Describe(Schema<Label>& schema) {
    DescribeWidget(schema);
    schema.Property<std::string>("text", [](Label& label, const std::string& key) { label.SetText(RequireText(key)); })
        .Property<std::string>("literal", &Label::SetText)
        .Property<float>("fontSize", &Label::SetFontSize)
        .Property<TextAlign>("align", &Label::SetAlign)
        .Field("valign", &Label::verticalAlign)
        .Field("outline", &Label::outlineWidth)
        .Field("shadow", &Label::shadowOffset);
}

template <class Value>
void Label::Change(Value& setting, Value value) {
    if (setting == value) return;
    setting = std::move(value);
    _layout.reset();
}

void Label::SetText(std::string text) {
    Change(_text, std::move(text));
}

void Label::SetTextKey(std::string_view sheetAndKey) {
    // When the lookup fails, the key itself is shown in place of its text.
    if (!Guarded([&] { SetText(RequireText(sheetAndKey)); })) SetText(std::string(sheetAndKey));
}

void Label::SetFontSize(float size) {
    // Layout and Draw divide by the font size, so it must not reach 0.
    Change(_fontSize, std::max(size, 1.0f));
}

void Label::LimitShrink(float share) {
    Change(_shrinkLimit, std::clamp(share, 0.0f, 1.0f));
}

void Label::SetAlign(TextAlign align) {
    Change(_align, std::optional(align));
}

void Label::SetWrap(bool wrap) {
    Change(_wrap, wrap);
}

void Label::SetColorCodes(bool enabled) {
    Change(_colorCodes, enabled);
}

void Label::SetLanguage(std::string code) {
    Change(_language, std::move(code));
}

std::string Label::PlainText() const {
    return _colorCodes ? ParseColorCodes(_text).plain : _text;
}

TextAlign Label::Align() const {
    return _align.value_or(pivot.x == 0 ? TextAlign::Left : pivot.x == 1 ? TextAlign::Right : TextAlign::Center);
}

const FittedText& Label::Layout() const {
    if (!_layout) {
        const ShapeOptions options{.language = _language.empty() ? localization::Language() : _language,
                                   .align = Align(),
                                   .lineSpacing = _lineSpacing,
                                   .colorCodes = _colorCodes};
        _layout = FitText(_text, options, _size / _fontSize, _wrap);
        // The limit can only lower the fit: with a limit of 0.7, a fit of 0.9 becomes 0.7 and one
        // of 0.5 stays.
        _layout->shrink = std::min(_layout->shrink, _shrinkLimit);
    }
    return *_layout;
}

Vec2 Label::PrintedSize() const {
    return Layout().shaped->size * _fontSize * Shrink();
}

Vec2 Label::OwnSize() const {
    // Layout fits the text into _size and not into this, or the two would call each other without
    // end.
    return {_size.x > 0 ? _size.x : PrintedSize().x, _size.y > 0 ? _size.y : PrintedSize().y};
}

Rect Label::PrintedRect() const {
    const Rect box = LocalRect();
    const Vec2 size = PrintedSize();
    // The share of the spare room that goes left of and below the text, taken from the order of
    // the enums' values. Top is 0 and so gives 1: text 40 high in a box of 100 starts 60 up.
    const Vec2 slackShare(static_cast<float>(Align()) / 2, 1 - static_cast<float>(verticalAlign) / 2);
    const Vec2 corner = box.min + (box.Size() - size) * slackShare;
    return {corner, corner + size};
}

void Label::Draw(DrawList& list) {
    if (_text.empty()) return;
    const Rect printed = PrintedRect();
    const Affine toScreen = list.View() * GetNode().LocalToWorld() *
                            Affine::From({printed.min.x, printed.max.y}, 0, Vec2(_fontSize * Shrink()));
    // The node's scale tells an animation from a new text that merely fits differently.
    const float scale = Length((list.View() * GetNode().LocalToWorld()).y);
    // False only when the scale differs from that of a draw exactly one frame earlier. A label
    // that was empty or not drawn in that frame starts afresh.
    const bool keepsItsSize = scale == _lastScale || Time::Frame() != _lastDrawnFrame + 1;
    _lastScale = scale;
    _lastDrawnFrame = Time::Frame();
    DrawText(
        list, *Layout().shaped, toScreen,
        {color.WithAlpha(1), gradient, outlineWidth / _fontSize, outlineColor, shadowOffset / _fontSize, shadowColor},
        keepsItsSize);
}

void ShrinkAlike(std::span<const Ref<Label>> labels) {
    float smallest = 1;
    for (const Ref<Label>& label : labels) {
        // Lifts the limit of an earlier call, or a label whose text has since become shorter would
        // still report the old shrink.
        label->LimitShrink(1);
        smallest = std::min(smallest, label->Shrink());
    }
    for (const Ref<Label>& label : labels) label->LimitShrink(smallest);
}

}  // namespace velmora
