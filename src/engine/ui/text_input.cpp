/*
 * Edits one line of UTF-8 text at a caret that is counted in bytes and always lies between two
 * characters. Text and key events change the value, and Refresh then shows it on a label in a
 * child node. Text that an input method is still composing is kept apart and only shown at the
 * caret until it is final. The focus is shared by the world, so one field at a time has it.
 */
#include "engine/ui/text_input.h"

#include <glib.h>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_schema.h"

namespace velmora {
namespace {

constexpr float kSideMargin = 32;
constexpr float kPromptAlpha = 0.45f;
constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1;

struct Focus {
    Ref<TextInput> field;
};

}  // namespace

VELMORA_COMPONENT(TextInput, limit, digitsOnly, _fontSize, _textColor);

void TextInput::Describe(Schema<TextInput>& schema) {
    DescribeImage(schema);
    schema.Field("change", &TextInput::onChange)
        .Field("submit", &TextInput::onSubmit)
        .Field("value", &TextInput::_value)
        .Property<std::string>("prompt",
                               [](TextInput& input, const std::string& key) { input._prompt = RequireText(key); });
}

Ref<TextInput> TextInput::Focused() {
    return World::Get().Shared<Focus>().field;
}

TextInput::TextInput() {
    onTap.Connect([this] { SetFocus(true); });
}

void TextInput::SetValue(std::string_view value) {
    // Copied first, since the view may point into _value, which is cleared next.
    const std::string typed(value);
    _value.clear();
    _caret = 0;
    // Goes through Insert so that the limit and the digits rule hold here too. onChange is not
    // called.
    Insert(typed);
    Refresh();
}

void TextInput::SetPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    Refresh();
}

void TextInput::SetFocus(bool focus) {
    if (focus == (Focused() == this)) return;
    if (focus && Focused()) Focused()->SetFocus(false);
    World::Get().Shared<Focus>().field = focus ? this : nullptr;
    _composition.clear();
    _caret = _value.size();
    if (_label) Refresh();
}

void TextInput::Insert(std::string_view text) {
    long length = g_utf8_strlen(_value.c_str(), -1);
    while (!text.empty() && length < limit) {
        // Gives a value that is no character for broken or cut-off UTF-8. One byte is then skipped
        // and reading goes on after it.
        const gunichar letter = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool isValid = g_unichar_validate(letter);
        const size_t bytes = isValid ? g_unichar_to_utf8(letter, nullptr) : 1;
        // Line breaks and other control characters in the text are dropped. The limit counts
        // characters, not bytes.
        if (isValid && !g_unichar_iscntrl(letter) && (!digitsOnly || (letter >= '0' && letter <= '9'))) {
            _value.insert(_caret, text.substr(0, bytes));
            _caret += bytes;
            ++length;
        }
        text.remove_prefix(bytes);
    }
}

void TextInput::Handle(const TextEvent& event) {
    const size_t size = _value.size();
    _composition = event.composing ? event.text : "";
    if (!event.composing) Insert(event.text);
    Refresh();
    // Insert only ever adds, so an equal size means that nothing was taken and nobody needs to be
    // told.
    if (_value.size() != size) onChange();
}

void TextInput::Handle(const KeyEvent& event) {
    // While text is being composed, a key such as Backspace must not change the value behind it.
    if (!_composition.empty()) return;
    const char* start = _value.c_str();
    const size_t size = _value.size();
    // The byte offsets of the characters beside the caret. At either end the caret's own place is
    // used, as GLib's steps would leave the string.
    const size_t before = _caret == 0 ? 0 : g_utf8_prev_char(start + _caret) - start;
    const size_t after = _caret == size ? size : g_utf8_next_char(start + _caret) - start;
    switch (event.key) {
        // The exchange moves the caret back and returns its old place: with a two-byte letter
        // before a caret at 3, bytes 1 and 2 go and the caret ends at 1.
        case Key::Backspace: _value.erase(before, std::exchange(_caret, before) - before); break;
        case Key::Delete: _value.erase(_caret, after - _caret); break;
        case Key::Left: _caret = before; break;
        case Key::Right: _caret = after; break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = size; break;
        case Key::Escape: return SetFocus(false);
        // The focus goes first, so that a handler may give it to a field without losing it again.
        case Key::Enter: SetFocus(false); return onSubmit();
    }
    Refresh();
    if (_value.size() != size) onChange();
}

void TextInput::Refresh() {
    if (!_label) {
        _label = Node::Create("Text", NodeRef())->Add<Label>();
        _label->SetWrap(false);
        _label->SetColorCodes(false);
        _label->SetFontSize(_fontSize);
    }
    const bool prompts = _value.empty() && Focused() != this;
    _label->SetText(prompts ? _prompt : std::string(_value).insert(_caret, _composition));
    _label->color = _textColor.WithAlpha(prompts ? kPromptAlpha : 1);
    // A fixed width without wrapping makes long text shrink; the height follows the text.
    _label->SetSize({Width() - 2 * kSideMargin, 0});
    _label->GetNode().SetLocalPosition({LocalRect().Centre(), 0});
}

void TextInput::Draw(DrawList& list) {
    Image::Draw(list);
    // Shown for the first half of each period, in unscaled time.
    if (Focused() != this || std::fmod(Time::UnscaledNow(), kBlinkPeriod) > kBlinkPeriod / 2) return;
    const std::string typed = _value.substr(0, _caret) + _composition;
    // Shapes the text before the caret as the label does, at font size 1. A width of 4 at size 30
    // and a shrink of 0.5 puts the caret 60 from the text's left edge.
    const float ems = ShapeText(typed, {.language = localization::Language(), .colorCodes = false})->size.x;
    const float x = _label->PrintedRect().min.x + ems * _fontSize * _label->Shrink();
    list.AddQuad({}, _label->GetNode().LocalToWorld(), Rect::Around({x, 0}, {kCaretWidth, _fontSize}), {}, _textColor);
}

}  // namespace velmora
