// Reading the names that figures carry: their ids, their slots and the events of their animations.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/base/math.h"

namespace velmora {

class Skeleton;

/// Some rules hold for every id that contains a name: "fishman" also covers "Ev_fishman" and "E_fishman".
inline bool IdContains(std::string_view id, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [id](std::string_view name) { return id.find(name) != std::string_view::npos; });
}

/// Whether the event is one of "<stem>1" to "<stem><last>".
bool IsNumberedEvent(std::string_view event, std::string_view stem, int last);

/// Where the first of these slots that the figure has lies, just in front of it; without any, its own position.
Vec3 SlotPoint(const Skeleton& figure, std::initializer_list<std::string_view> slots);

}  // namespace velmora
