// How scripts name nodes. A query is a path or the tail of one, and may leave out steps: "Shop/Buy" is a node Buy
// anywhere below a node Shop. "(Clone)" may be left off, and "Row[2]" is the second active Row under its parent.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace velmora::playtest {

/// In tree order, active or not.
std::vector<Ref<Node>> FindNodes(std::string_view query);

/// The full path, with an index at each step that has active namesakes.
std::string QueryFor(const Node& node);

}  // namespace velmora::playtest
