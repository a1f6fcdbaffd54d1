// Text on a node. Its size is the box that the text must fit, by wrapping and then by shrinking; a side of 0 follows
// the text. "[RRGGBBAA]…[-]" colours a run.
#pragma once

#include <optional>
#include <span>

#include "engine/text/shaping.h"
#include "engine/ui/widget.h"

namespace velmora {

VELMORA_ENUM(VerticalAlign, Top, Middle, Bottom);

class Label : public Widget {
public:
    static void Describe(Schema<Label>& schema);

    /// How far the outline reaches beyond the letters; 0 for none.
    float outlineWidth = 0;
    Color outlineColor = Color::FromRgba(0x2B1B33FF);
    /// The shadow's offset; (0, 0) for none.
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.45f};
    /// Multiplies the colour towards the foot of each line.
    Color gradient;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    void SetText(std::string text);
    /// The current language's text of "Sheet/KEY".
    void SetTextKey(std::string_view sheetAndKey);
    const std::string& Text() const { return _text; }
    /// As the player reads it, without colour codes.
    std::string PlainText() const;

    /// Leaves a height of 0 following the text.
    void SetWidth(float width) { SetSize({width, _size.y}); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetWrap(bool wrap);
    void SetColorCodes(bool enabled);
    /// Sets the text in that language's face, whatever the current language.
    void SetLanguage(std::string code);

    /// The size of the text as shown, and where it lies in the node's space. Right as soon as the text is set.
    Vec2 PrintedSize() const;
    Rect PrintedRect() const;
    /// The share of the font size that is left after fitting the box.
    float Shrink() const { return Layout().shrink; }
    /// Shrinks the text to no more than this share of its font size, even where it would fit larger.
    void LimitShrink(float share);
    int LineCount() const { return Layout().shaped->lineCount; }
    const std::vector<std::string>& Lines() const { return Layout().shaped->lines; }

    void Draw(DrawList& list) override;

protected:
    Vec2 OwnSize() const override;

private:
    void OnResize() override { _layout.reset(); }
    template <class Value>
    void Change(Value& setting, Value value);
    TextAlign Align() const;
    const FittedText& Layout() const;

    std::string _text;
    std::string _language;
    float _fontSize = 36;
    float _lineSpacing = 1;
    std::optional<TextAlign> _align;
    bool _wrap = true;
    bool _colorCodes = true;
    float _shrinkLimit = 1;
    mutable std::optional<FittedText> _layout;
    float _lastScale = 0;
    int64_t _lastDrawnFrame = -2;
};

/// Labels that are read as one row, such as the names on a row of buttons, all take the smallest shrink that any of
/// them needs, so that none stands out smaller than the rest.
void ShrinkAlike(std::span<const Ref<Label>> labels);

}  // namespace velmora
