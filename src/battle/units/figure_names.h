// Reading the names that figures carry: their ids, their slots and the events of their animations.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/base/math.h"
#include "tables/rows/routing_names.h"

namespace velmora {

class Skeleton;

/// Whether the text holds one of the parts, as an effect's name holds its kind.
inline bool NameContains(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts,
                               [text](std::string_view part) { return text.find(part) != std::string_view::npos; });
}

/// Some rules hold for every id that contains a name: "fishman" also covers "Ev_fishman" and "E_fishman".
inline bool IdContains(std::string_view id, std::initializer_list<RoutingName> names) {
    return std::ranges::any_of(names, [id](RoutingName name) { return NameContains(id, {name.Name()}); });
}

/// Whether the event is one of "<stem>1" to "<stem><last>".
bool IsNumberedEvent(std::string_view event, std::string_view stem, int last);

/// Where the first of these slots that the figure has lies, just in front of it; without any, its own position.
Vec3 SlotPoint(const Skeleton& figure, std::initializer_list<std::string_view> slots);

}  // namespace velmora
