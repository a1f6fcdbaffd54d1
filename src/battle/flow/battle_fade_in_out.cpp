/*
 * Runs at most one alpha tween on the sprite; callers start a fade and watch fadeInAlpha, which
 * follows fade-ins only.
 */
#include "battle/flow/battle_fade_in_out.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace velmora {

VELMORA_COMPONENT(BattleFadeInOut, sprite);

void BattleFadeInOut::FadeOut(float duration) {
    _isInFade = false;
    Fade(0, 1, duration);
}

void BattleFadeInOut::FadeIn(float duration) {
    // Set before Fade, whose immediate Show(1) must reach fadeInAlpha; a leftover 0 would tell the
    // loader that the field is already clear.
    _isInFade = true;
    Fade(1, 0, duration);
}

void BattleFadeInOut::ResetFadeInOut() {
    _tween.Cancel();
    Invoke("DelayedResetFadeInOut", kDefaultDuration, [this] { sprite->SetAlpha(0); });
}

void BattleFadeInOut::Fade(float from, float to, float duration) {
    _tween.Cancel();
    // At once, because the loaders look at the alpha before the tween's first step.
    Show(from);
    _tween = Tween::Value(NodeRef(), from, to, duration, [this](float alpha) { Show(alpha); });
}

void BattleFadeInOut::Show(float alpha) {
    sprite->SetAlpha(alpha);
    if (_isInFade) fadeInAlpha = alpha;
}

}  // namespace velmora
