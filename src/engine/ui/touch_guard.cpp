/*
 * Holds back touches at and below a node until two deadlines in unscaled time have both passed:
 * one counted from the last enabling, the other set by HoldFromNow.
 */
#include "engine/ui/touch_guard.h"

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(TouchGuard, seconds);

void TouchGuard::OnEnable() {
    _shownAt = Time::UnscaledNow();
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

void TouchGuard::HoldFromNow(Node& window, float holdSeconds) {
    Ref<TouchGuard> own = window.Get<TouchGuard>();
    if (!own && holdSeconds <= 0) return;
    if (!own) {
        own = window.Add<TouchGuard>();
        own->seconds = 0;  // it holds only when told to
    }
    // This replaces the earlier deadline instead of extending it, so 0 ends a running hold but
    // leaves the one counted from `_shownAt`.
    own->_heldUntil = Time::UnscaledNow() + holdSeconds;
}

}  // namespace velmora
