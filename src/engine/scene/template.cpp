/*
 * Makes live nodes from a blueprint. Copy builds the tree apart from the scene, adjusts its root
 * and only then plants it, so the components wake up in a finished tree.
 */
#include "engine/scene/template.h"

#include "engine/base/error.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace velmora {

Template Template::Named(std::string_view name) {
    const Template found = World::Get().Scenes().FindTemplate(name);
    if (!found) throw Error("there is no template \"" + std::string(name) + "\"");
    return found;
}

const Blueprint& Template::Source() const {
    if (!_blueprint) throw Error("an empty Template was used");
    return *_blueprint;
}

const std::string& Template::Name() const {
    return Source().name;
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    return Copy(parent, true);
}
Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
    return Copy(parent, false);
}

Ref<Node> Template::Copy(Ref<Node> parent, bool mayBeActive) const {
    TreeBuilder builder({&Source(), 1});
    const Ref<Node> copy = builder.FirstRoot();
    copy->name += "(Clone)";
    // Has to come before Plant, or the copy's components would already be created and enabled.
    if (!mayBeActive) copy->SetActive(false);
    // A parent that has since been destroyed reads as empty too, and the copy then lands at the
    // top level.
    builder.Plant(parent ? *parent : Node::Root());
    return copy;
}

}  // namespace velmora
