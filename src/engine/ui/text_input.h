// A one-line text field on an image. A tap gives it the keyboard: typing, input methods, paste, and the arrow, Home,
// End, Backspace and Delete keys. Enter submits; that or a touch elsewhere gives the keyboard up.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace velmora {

class Label;

class TextInput : public Image {
public:
    static void Describe(Schema<TextInput>& schema);
    /// The field that has the keyboard.
    static Ref<TextInput> Focused();

    TextInput();

    /// In letters.
    int limit = 64;
    bool digitsOnly = false;
    Action onChange, onSubmit;

    const std::string& Value() const { return _value; }
    /// Drops what could not be typed, and does not call `onChange`.
    void SetValue(std::string_view value);
    /// Shown faintly while the field is empty.
    void SetPrompt(std::string prompt);
    void SetFocus(bool focus);

    /// For the touch router.
    void Handle(const TextEvent& event);
    void Handle(const KeyEvent& event);

    void Draw(DrawList& list) override;

private:
    void OnLoad() override { Refresh(); }
    void OnDisable() override { SetFocus(false); }
    void Insert(std::string_view text);
    void Refresh();

    Ref<Label> _label;
    std::string _value;
    std::string _composition;
    std::string _prompt;
    size_t _caret = 0;
    float _fontSize = 42;
    Color _textColor = Color::FromRgba(0x4A2C5AFF);
};

}  // namespace velmora
