#include "engine/ui/touch_guard.h"

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(TouchGuard, seconds);

void TouchGuard::OnEnable() {
    _shownAt = Time::UnscaledNow();
}

void TouchGuard::HoldFor(float holdSeconds) {
    _heldUntil = Time::UnscaledNow() + holdSeconds;
}

bool TouchGuard::IsHolding() const {
    const double now = Time::UnscaledNow();
    return IsActiveAndEnabled() && (now < _shownAt + seconds || now < _heldUntil);
}

bool TouchGuard::Holds(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (const Ref<TouchGuard> guard = at->Get<TouchGuard>(); guard && guard->IsHolding()) return true;
    }
    return false;
}

}  // namespace velmora
