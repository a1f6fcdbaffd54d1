#include "engine/ui/touch_guard.h"

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(TouchGuard, seconds);

void TouchGuard::OnEnable() {
    _shownAt = Time::UnscaledNow();
}

bool TouchGuard::IsHolding() const {
    return IsActiveAndEnabled() && Time::UnscaledNow() < _shownAt + seconds;
}

bool TouchGuard::Holds(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (const Ref<TouchGuard> guard = at->Get<TouchGuard>(); guard && guard->IsHolding()) return true;
    }
    return false;
}

}  // namespace velmora
