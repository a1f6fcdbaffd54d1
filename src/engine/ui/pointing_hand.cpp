/*
 * Hides the picture by setting its alpha to 0 while a touch on the middle of the target would land
 * elsewhere, and tests this on enabling and in each late update.
 */
#include "engine/ui/pointing_hand.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/touch_router.h"

namespace velmora {

VELMORA_COMPONENT(PointingHand, target);

bool PointingHand::IsInTheOpen(const Widget& target) {
    const Node& node = target.GetNode();
    const Ref<Camera> camera = Camera::Seeing(node);
    if (!target.IsActiveAndEnabled() || !camera) return false;
    const Vec2 middle = camera->WorldToScreen(node.LocalToWorld()(target.LocalRect().Centre()));
    const Ref<Widget> reached = TouchRouter::WidgetAt(middle);
    return reached && (&reached->GetNode() == &node || reached->GetNode().IsWithin(node));
}

void PointingHand::OnEnable() {
    Follow();
}

void PointingHand::OnLateUpdate() {
    Follow();
}

void PointingHand::Follow() {
    const Ref<Widget> picture = GetNode().Get<Widget>();
    const bool hides = !target || !IsInTheOpen(*target);
    if (!picture || hides == _isHidden) return;
    _isHidden = hides;
    // Taken only on the change to hidden, thanks to the return above. A second hidden frame would
    // store 0, and the picture would never come back.
    if (hides) _shownAlpha = picture->Alpha();
    picture->SetAlpha(hides ? 0 : _shownAlpha);
}

}  // namespace velmora
