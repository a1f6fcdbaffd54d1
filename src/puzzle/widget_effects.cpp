/*
 * Restarts the tweens and emitters under a node, to replay an effect or to switch a pulse.
 */
#include "puzzle/widget_effects.h"

#include "engine/render/particles.h"
#include "engine/ui/widget_tween.h"

namespace velmora {

void ReplayEffect(Node& effect) {
    effect.SetActive(true);
    WidgetTween::RestartAll(effect);
    for (const Ref<Particles>& particles : effect.GetAllInChildren<Particles>()) particles->Play();
}

void SetPulsing(Node& node, bool isPulsing) {
    for (const Ref<WidgetTween>& tween : node.GetAllInChildren<WidgetTween>(true)) {
        tween->Restart();
        // Stopping after the restart keeps the tween from freezing in mid-pulse.
        if (!isPulsing) tween->Stop();
    }
}

}  // namespace velmora
