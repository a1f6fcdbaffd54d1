/*
 * Gives an image its press, its disabled look and a caption. ShowPressed just sets a flag;
 * OnUpdate then springs _dip towards the pressed or resting scale, DrawScale passes it on, and
 * Draw picks the sprite and tint for the state. The caption is built from the described text and
 * size when there is text or when it is first asked for, so its colour and place are worked out
 * both at creation and at later changes.
 */
#include "engine/ui/button.h"

#include "engine/assets/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_schema.h"

namespace velmora {
namespace {

constexpr Color kPressedTint{0.82f, 0.82f, 0.82f};
constexpr Color kDisabledCaption = Color::FromRgba(0xD8D2DCFF);
constexpr Vec2 kCaptionMargins{48, 28};
/// Button faces stand on a lip, so their middle is above the sprite's.
constexpr float kCaptionLift = 7;
constexpr float kCaptionOutlineShare = 0.115f;

// The dip is a damped spring, so it overshoots a little when the finger lifts.
constexpr float kStiffness = 900;
// Damping without overshoot would need 2 * sqrt(900) = 60, so 24 leaves a visible swing.
constexpr float kDamping = 24;
// A long frame would throw the spring far past its goal, so it runs slower instead.
constexpr float kLongestSpringStep = 1.0f / 50;

}  // namespace

VELMORA_COMPONENT(Button, pressScale);

void Button::Describe(Schema<Button>& schema) {
    DescribeImage(schema);
    schema.Field("literal", &Button::_captionText)
        .Field("fontSize", &Button::_captionSize)
        .Field("interactable", &Button::_isInteractable)
        .Property<std::string>("text",
                               [](Button& button, const std::string& key) { button._captionText = RequireText(key); })
        .Property<std::string>("disabledSprite", [](Button& button, const std::string& name) {
            button._disabledFrame = RequireSprite(name);
        });
}

void Button::SetInteractable(bool interactable) {
    if (interactable == _isInteractable) return;
    _isInteractable = interactable;
    // With no caption yet there is nothing to tint; Caption() applies the disabled colour when it
    // makes one.
    if (_caption) _caption->color = interactable ? Color() : kDisabledCaption;
}

Ref<Label> Button::Caption() {
    if (_caption) return _caption;
    _caption = Node::Create("Caption", NodeRef())->Add<Label>();
    _caption->SetText(_captionText);
    _caption->SetFontSize(_captionSize);
    _caption->outlineWidth = _captionSize * kCaptionOutlineShare;
    if (!_isInteractable) _caption->color = kDisabledCaption;
    // Needs _caption to be set already, because OnResize returns without one.
    OnResize();
    return _caption;
}

void Button::OnLoad() {
    if (!_captionText.empty()) Caption();
}

void Button::OnResize() {
    if (!_caption) return;
    _caption->SetSize(Size() - kCaptionMargins);
    _caption->GetNode().SetLocalPosition({LocalRect().Centre() + Vec2(0, Frame() ? kCaptionLift : 0), 0});
}

void Button::OnDisable() {
    // Otherwise a button disabled in mid-press would come back still dipped.
    _isPressed = false;
    _dip = 1;
    _dipSpeed = 0;
}

void Button::OnUpdate() {
    const float rest = _isPressed ? pressScale : 1;
    // Both tests are needed: a swinging spring passes through its rest at full speed.
    if (std::abs(rest - _dip) < 0.001f && std::abs(_dipSpeed) < 0.01f) {
        _dip = rest;
        return;
    }
    const float seconds = std::min(Time::UnscaledDelta(), kLongestSpringStep);
    // The new speed moves the dip in the same step, which keeps the spring steady. A press from
    // rest at 1/60 s gives a speed of -54 / 60 = -0.9 and a dip of 0.985.
    _dipSpeed += ((rest - _dip) * kStiffness - _dipSpeed * kDamping) * seconds;
    _dip += _dipSpeed * seconds;
}

void Button::Draw(DrawList& list) {
    if (!Frame()) return;
    const SpriteFrame* look = nullptr;
    SpriteStyle style = Style();
    // Disabled wins over pressed, so a button disabled under the finger does not show its pressed
    // sprite.
    if (!_isInteractable) {
        look = _disabledFrame;
        if (!look) style.grey = true;
    } else if (_isPressed) {
        look = FindSprite(SpriteName() + "_p");
        if (!look) style.color = style.color * kPressedTint;
    }
    DrawFrame(list, look ? *look : *Frame(), style);
}

}  // namespace velmora
