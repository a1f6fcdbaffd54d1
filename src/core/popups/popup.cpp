/*
 * Starts a node slightly small and eases it to full size on unscaled time.
 */
#include "core/popups/popup.h"

#include "engine/tween/tween.h"

namespace velmora {

void PopIn(Ref<Node> node) {
    constexpr float kStartScale = 0.9f, kSeconds = 0.2f;
    node->SetLocalScale(kStartScale);
    Tween::Scale(node, Vec3(1), kSeconds).With(Ease::OutQuad).Unscaled();
}

}  // namespace velmora
