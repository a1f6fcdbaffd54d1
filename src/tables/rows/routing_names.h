// The names that the battle finds inside characters' ids: a fighter whose id holds one flies, hits or is drawn as that
// character does, so the character table is held to giving them only to that character's forms.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/my_strings.h"

namespace velmora {

/// Each is the id of a character whose forms the battle treats apart, its evolved form "Ev_…" and its enemy form "E_…"
/// too. "camp" is matched in the same way, and only a camp's id may hold it.
inline constexpr std::string_view kRoutingNames[] = {
    MyStrings::skunk,       MyStrings::fishman,  MyStrings::widowspider, MyStrings::flowermon, MyStrings::cheondung,
    MyStrings::babyfire,    MyStrings::pandung,  MyStrings::nudechicken, MyStrings::venus,     MyStrings::gongmiin,
    MyStrings::E_appletree, MyStrings::E_cactus, MyStrings::bombie,      MyStrings::camp,
};

constexpr bool IsRoutingName(std::string_view name) {
    return std::ranges::find(kRoutingNames, name) != std::end(kRoutingNames);
}

/// A name that play looks for inside an id. Only a declared one can be made, so that the table is held to each.
class RoutingName {
public:
    /// Implicit, so that a caller writes the name itself: `IdContains(id, {MyStrings::skunk})`.
    consteval RoutingName(const char* name) : _name(name) {
        if (!IsRoutingName(_name)) throw "an id is matched by a name that kRoutingNames does not declare";
    }
    constexpr std::string_view Name() const { return _name; }

private:
    std::string_view _name;
};

/// Whether the id is one that may hold the name: that character's own, or its evolved or enemy form.
inline bool IsFormOf(std::string_view id, std::string_view name) {
    return id == name || id == std::string(MyStrings::Ev_) + std::string(name) ||
           id == std::string(MyStrings::E_) + std::string(name);
}

}  // namespace velmora
