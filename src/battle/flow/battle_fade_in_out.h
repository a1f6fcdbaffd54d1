// Hides the field behind a full-screen sprite while a load changes it.
#pragma once

#include "engine/scene/instance.h"
#include "engine/tween/tween.h"

namespace velmora {

class Image;

class BattleFadeInOut : public SingleInstance<BattleFadeInOut> {
public:
    static constexpr float kDefaultDuration = 0.5f;

    /// How opaque the last fade-in has left the sprite so far.
    float fadeInAlpha = 0;

    void FadeOut(float duration = kDefaultDuration);
    void FadeIn(float duration = kDefaultDuration);
    bool IsInFade() const { return _isInFade; }
    /// Nothing calls this.
    void ResetFadeInOut();

private:
    void Fade(float from, float to, float duration);
    void Show(float alpha);

    Ref<Image> sprite;
    Tween _tween;
    bool _isInFade = false;
};

}  // namespace velmora
