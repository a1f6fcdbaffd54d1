#include "engine/scene/action.h"

#include "engine/base/error.h"

namespace velmora {

void Action::Connect(std::function<void()> listener) {
    _listeners.emplace_back([listener = std::move(listener)](const Argument&) { listener(); });
}

void Action::Connect(std::function<void(const Argument&)> listener) {
    _listeners.push_back(std::move(listener));
}

void Action::operator()(const Argument& argument) const {
    // A copy, since a listener may connect or clear.
    for (const auto& listener : std::vector(_listeners)) Guarded([&] { listener(argument); });
}

}  // namespace velmora
