/*
 * Turns an expanded element into a Blueprint, so that unknown components and fields are found
 * before anything is built. Compile works down the element tree: it gathers components from the
 * tag and the with list, offers each attribute first to the node and then to those components, and
 * last takes in the children. Only the node's own attributes are parsed here; component values
 * stay text beside the field they belong to. Failures go out through Element::Fail, which puts the
 * file and line in front.
 */
#include "engine/scene/blueprint.h"

#include <span>

#include "engine/scene/markup.h"

namespace velmora {
namespace {

Blueprint::ComponentPlan PlanFor(std::string_view typeName, const Element& element) {
    const ComponentType* type = ComponentType::Named(typeName);
    if (!type) element.Fail("there is no component or definition \"" + std::string(typeName) + "\"");
    return {type};
}

/// False when the attribute is none of the node's own.
bool ReadNodeAttribute(Blueprint& node, const std::string& name, const std::string& value) {
    const AttributeText text{value, Node::Root()};
    if (name == "name") {
        node.name = value;
    } else if (name == "tag") {
        node.tag = value;
    } else if (name == "layer") {
        node.layer = LayerNamed(value);
    } else if (name == "active") {
        ReadAttribute(text, node.isActive);
    } else if (name == "at") {
        ReadAttribute(text, node.position);
    } else if (name == "scale") {
        // One number scales both axes: "2" gives (2, 2, 1) and "2 3" gives (2, 3, 1).
        const std::vector<float> numbers = ReadNumbers(value, 1, 2);
        node.scale = {numbers.front(), numbers.back(), 1};
    } else if (name == "rotation") {
        ReadAttribute(text, node.rotation);
    } else if (name == "bind") {
        ReadAttribute(text, node.bindings);
    } else {
        // Compile has already read the with list; answering true keeps it from being looked up as
        // a component field.
        return name == "with";
    }
    return true;
}

/// Gives the attribute to the first of the components that has such a field.
void Assign(std::span<Blueprint::ComponentPlan> plans, const std::string& name, const std::string& value,
            const Element& element) {
    // Order decides when two components share a field name: the tag's component comes first, then
    // those of the with list from left to right.
    for (Blueprint::ComponentPlan& plan : plans) {
        if (const auto* field = plan.type->FindField(name)) return plan.values.push_back({field, value});
    }
    element.Fail("<" + element.tag + "> has no field \"" + name + "\"");
}

Blueprint::ComponentPlan CompileAddition(const Element& add) {
    Blueprint::ComponentPlan plan = PlanFor(add.Required("type"), add);
    // No attribute goes to the node here, so even name or at is looked up as a field of the added
    // component.
    for (const auto& [name, value] : add.attributes) {
        if (name != "type") Assign({&plan, 1}, name, value, add);
    }
    return plan;
}

}  // namespace

Blueprint Blueprint::Compile(const Element& element) {
    Blueprint node{.where = element.where};
    if (element.tag != "Node") node.components.push_back(PlanFor(element.tag, element));
    if (const std::string* with = element.Find("with")) {
        for (const std::string_view type : SplitWords(*with)) node.components.push_back(PlanFor(type, element));
    }
    for (const auto& [name, value] : element.attributes) {
        try {
            if (ReadNodeAttribute(node, name, value)) continue;
        } catch (const Error& error) {
            element.Fail(name + ": " + error.what());
        }
        // Kept outside the try, because the error thrown by Assign already carries the place and
        // would get it twice.
        Assign(node.components, name, value, element);
    }
    // Has to follow the loop, which fills the bindings.
    if (node.name.empty()) node.name = node.bindings.empty() ? element.tag : node.bindings.back();

    for (const Element& child : element.children) {
        if (child.tag == "Add") {
            // Added after the attributes were handed out, so the outer element's attributes never
            // reach these components.
            node.components.push_back(CompileAddition(child));
        } else {
            node.children.push_back(Compile(child));
        }
    }
    return node;
}

}  // namespace velmora
