/*
 * Matches queries against the node tree from the last step upward, and writes a node's full path
 * in the same notation. Both directions number namesakes through one helper, so an index means the
 * same in each.
 */
#include "playtest/node_query.h"

#include "engine/base/strings.h"
#include "engine/text/format.h"

namespace velmora::playtest {
namespace {

struct Place {
    int number = 0;  ///< From 1; 0 for an inactive node.
    int count = 0;
};

// Counts active siblings with exactly the same name. Of three Rows with the middle one inactive,
// the last is number 2 of 2.
Place PlaceAmongNamesakes(const Node& node) {
    Place place;
    for (const auto& sibling : (node.Parent() ? *node.Parent() : Node::Root()).ChildList()) {
        if (!sibling->ActiveSelf() || sibling->name != node.name) continue;
        ++place.count;
        if (sibling.get() == &node) place.number = place.count;
    }
    return place;
}

bool Matches(const Node& node, std::string_view step) {
    if (const auto open = step.rfind('['); step.ends_with(']') && open != std::string_view::npos) {
        // Brackets that hold no number fall through and are compared as part of the name.
        if (const auto number = TryParseInt(step.substr(open + 1, step.size() - open - 2))) {
            return Matches(node, step.substr(0, open)) && PlaceAmongNamesakes(node).number == *number;
        }
    }
    // "Row" matches "Row" and "Row(Clone)", but not "Row2".
    const std::string_view name = node.name;
    return name.starts_with(step) && (name.size() == step.size() || name.substr(step.size()) == "(Clone)");
}

bool Matches(const Node& node, const std::vector<std::string>& steps) {
    auto step = steps.rbegin();
    if (!Matches(node, *step++)) return false;
    // Ancestors that do not match are skipped, so "Shop/Buy" finds Shop/Panel/Buy. Giving each
    // step to the nearest match leaves the most ancestors for the steps still to come.
    for (Ref<Node> above = node.Parent(); above && step != steps.rend(); above = above->Parent()) {
        if (Matches(*above, *step)) ++step;
    }
    return step == steps.rend();
}

}  // namespace

std::vector<Ref<Node>> FindNodes(std::string_view query) {
    const std::vector<std::string> steps = Split(query, '/');
    std::vector<Ref<Node>> found;
    Node::Root().Walk(true, [&](Node& node) {
        if (Matches(node, steps)) found.emplace_back(&node);
    });
    return found;
}

std::string QueryFor(const Node& node) {
    const Place place = PlaceAmongNamesakes(node);
    const std::string step = place.count > 1 ? Format("{0}[{1}]", node.name, place.number) : node.name;
    return node.Parent() ? QueryFor(*node.Parent()) + "/" + step : step;
}

}  // namespace velmora::playtest
