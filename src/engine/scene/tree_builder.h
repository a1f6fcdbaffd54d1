// Builds nodes from blueprints apart from the World's tree, so that a faulty scene is found before any of it has run.
#pragma once

#include <span>

#include "engine/scene/blueprint.h"

namespace velmora {

class TreeBuilder {
public:
    /// Makes the nodes and fills every field. Throws, naming file and line, for one that cannot be filled.
    explicit TreeBuilder(std::span<const Blueprint> roots);

    Ref<Node> FirstRoot() const { return _holder->Child(0); }
    /// Moves the nodes into the tree, then registers, loads and activates all their components, in that order.
    void Plant(Node& parent);

private:
    void Build(const Blueprint& blueprint, Node& parent);
    void Fill(const Blueprint& blueprint, Node& node);

    std::unique_ptr<Node> _holder;
    std::vector<std::pair<const Blueprint*, Node*>> _built;
    std::vector<Component*> _components;
};

}  // namespace velmora
