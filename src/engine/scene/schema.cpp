/*
 * Holds the registry of component types, which Declare fills and the lookups read by name or by
 * C++ type. Declare returns the new entry still without fields and handlers, for the caller to
 * fill in. Unknown names and types give null, not an exception.
 */
#include "engine/scene/schema.h"

#include <map>
#include <unordered_map>

namespace velmora {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Points into byName, which works because a std::map keeps its entries in place as it grows.
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Filled by static initialisers, so it has to come into being on first use.
Registry& Types() {
    static Registry registry;
    return registry;
}

template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    // A linear search; where two entries share a name, the first one declared wins.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

ComponentType& ComponentType::Declare(std::string_view name, std::type_index type,
                                      std::unique_ptr<Component> (*create)()) {
    const auto [place, isNew] = Types().byName.try_emplace(std::string(name), std::string(name), create);
    if (!isNew) throw Error("the component " + std::string(name) + " is declared twice");
    Types().byType[type] = &place->second;
    return place->second;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

// typeid looks at the object's real class, even through a base reference. The match is exact: a
// class derived from a declared one gives null unless it is declared itself.
const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = Types().byType.find(typeid(component));
    return found == Types().byType.end() ? nullptr : found->second;
}

const ComponentType::Field* ComponentType::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const ComponentType::Handler* ComponentType::FindHandler(std::string_view handlerName) const {
    return FindNamed(handlers, handlerName);
}

}  // namespace velmora
