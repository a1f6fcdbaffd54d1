// An expanded element with its components and fields looked up, ready to be built many times.
#pragma once

#include <optional>

#include "engine/scene/schema.h"

namespace velmora {

struct Element;

struct Blueprint {
    struct ComponentPlan {
        const ComponentType* type;
        std::vector<std::pair<const ComponentType::Field*, std::string>> values;
    };

    /// Throws, naming file and line, for an unknown component or field.
    static Blueprint Compile(const Element& element);

    std::string name;
    std::string tag;
    std::optional<int> layer;
    bool isActive = true;
    Vec3 position{0};
    Vec3 scale{1};
    float rotation = 0;
    std::vector<ComponentPlan> components;
    /// The fields of components above that this node fills.
    std::vector<std::string> bindings;
    std::vector<Blueprint> children;
    std::string where;
};

}  // namespace velmora
