/*
 * Turns blueprints into nodes in two stages, so that a bad value is found before any component is
 * registered or loaded. The constructor builds the whole tree under a private holder, then fills
 * the fields and bindings. Plant later moves the roots under their real parent and starts the
 * components up. `_built` links blueprints to nodes between the stages, and `_components` keeps
 * the start-up order.
 */
#include "engine/scene/tree_builder.h"

namespace velmora {
namespace {

/// `binding` is "field" or "Component.field".
bool BindOn(const Node& holder, std::string_view binding, Node& node) {
    // With no dot, `dot + 1` wraps from npos to 0, so the whole binding is taken as the field.
    // "Button.label" splits into "Button" and "label".
    const size_t dot = binding.find('.');
    for (const auto& component : holder.Components()) {
        const ComponentType& type = *ComponentType::Of(*component);
        if (dot != std::string_view::npos && type.name != binding.substr(0, dot)) continue;
        const ComponentType::Field* field = type.FindField(binding.substr(dot + 1));
        if (!field || !field->bind) continue;
        field->bind(*component, node);
        return true;
    }
    return false;
}

// The node's own components come last, so that a widget's field cannot shadow a screen's.
void Bind(std::string_view binding, Node& node) {
    // The nearest ancestor wins. The walk ends at the builder's holder, as the nodes are not in
    // the World's tree yet.
    for (Ref<Node> holder = node.Parent(); holder; holder = holder->Parent()) {
        if (BindOn(*holder, binding, node)) return;
    }
    if (!BindOn(node, binding, node)) throw Error("no component at or above this node has such a field");
}

}  // namespace

TreeBuilder::TreeBuilder(std::span<const Blueprint> roots) : _holder(new Node("")) {
    for (const Blueprint& root : roots) Build(root, *_holder);
    for (const auto& [blueprint, node] : _built) Fill(*blueprint, *node);
}

void TreeBuilder::Build(const Blueprint& blueprint, Node& parent) {
    Node& node = parent.Adopt(std::unique_ptr<Node>(new Node(blueprint.name)));
    node.tag = blueprint.tag;
    node._layer = blueprint.layer.value_or(Node::kParentsLayer);
    node._activeSelf = blueprint.isActive;
    node._position = blueprint.position;
    node._scale = blueprint.scale;
    node._rotation = blueprint.rotation;
    _built.emplace_back(&blueprint, &node);
    // A parent's components are listed before its children's, and Plant follows that order.
    for (const auto& plan : blueprint.components) _components.push_back(&node.Attach(plan.type->create()));
    for (const Blueprint& child : blueprint.children) Build(child, node);
}

void TreeBuilder::Fill(const Blueprint& blueprint, Node& node) {
    // Follows the field or binding being worked on, so that the error can name it.
    std::string_view subject;
    try {
        for (size_t index = 0; index < blueprint.components.size(); ++index) {
            for (const auto& [field, text] : blueprint.components[index].values) {
                subject = field->name;
                field->read(*node._components[index], {text, node});
            }
        }
        for (const std::string& binding : blueprint.bindings) Bind(subject = binding, node);
    } catch (const std::exception& error) {
        throw Error(blueprint.where + ": " + std::string(subject) + ": " + error.what());
    }
}

// Separate loops, so that all components are registered before the first one loads, and all are
// loaded before any is refreshed. Call it once, since `_components` is not emptied.
void TreeBuilder::Plant(Node& parent) {
    std::vector<Component*> activated;
    for (auto& root : std::exchange(_holder->_children, {})) parent.Adopt(std::move(root)).SpreadActive(activated);
    for (Component* component : _components) component->Register();
    for (Component* component : _components) component->Load();
    for (Component* component : activated) component->Refresh();
}

}  // namespace velmora
