// An image that is tapped. While pressed it dips, with everything below it, and shows the sprite "<name>_p" if there
// is one, or else darkens. Its action is `onTap`.
#pragma once

#include "engine/ui/image.h"

namespace velmora {

class Label;

class Button : public Image {
public:
    static void Describe(Schema<Button>& schema);

    Button() { touchable = true; }

    /// Its scale while pressed; 1 for no bounce.
    float pressScale = 0.94f;

    /// A button that is not interactable swallows touches and looks disabled: its disabled sprite, or else grey.
    void SetInteractable(bool interactable);
    bool IsInteractable() const override { return _isInteractable; }

    /// The label in its middle, made on first use.
    Ref<Label> Caption();

    void ShowPressed(bool pressed) override { _isPressed = pressed; }
    float DrawScale() const override { return _dip; }
    void Draw(DrawList& list) override;

private:
    void OnLoad() override;
    void OnDisable() override;
    void OnResize() override;
    void OnUpdate() override;

    Ref<Label> _caption;
    std::string _captionText;
    float _captionSize = 40;
    const SpriteFrame* _disabledFrame = nullptr;
    bool _isInteractable = true;
    bool _isPressed = false;
    float _dip = 1;
    float _dipSpeed = 0;
};

}  // namespace velmora
