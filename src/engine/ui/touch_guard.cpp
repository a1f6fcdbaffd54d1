#include "engine/ui/touch_guard.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(TouchGuard, seconds);

void TouchGuard::OnEnable() {
    _shownAt = Time::UnscaledNow();
}

float TouchGuard::Span() const {
    return std::max(seconds, _heldFor);
}

bool TouchGuard::IsHolding() const {
    const double now = Time::UnscaledNow();
    return IsActiveAndEnabled() && (now < _shownAt + seconds || now < _heldSince + _heldFor);
}

bool TouchGuard::Holds(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (const Ref<TouchGuard> guard = at->Get<TouchGuard>(); guard && guard->IsHolding()) return true;
    }
    return false;
}

void TouchGuard::PassOnTo(Node& window) {
    float span = 0;
    for (const Ref<TouchGuard>& guard : Node::Root().GetAllInChildren<TouchGuard>()) {
        if (guard->IsHolding()) span = std::max(span, guard->Span());
    }
    if (span == 0) return;
    Ref<TouchGuard> own = window.Get<TouchGuard>();
    if (!own) {
        own = window.Add<TouchGuard>();
        own->seconds = 0;  // it holds only when handed on
    }
    own->_heldSince = Time::UnscaledNow();
    own->_heldFor = span;
}

}  // namespace velmora
