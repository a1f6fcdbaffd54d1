// Fills the parameters into an attribute of a scene definition: "$name", "${name}", sums such as "$(size.y / 2 - 10)",
// and "$$" for the sign itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmora {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Throws for an unknown parameter or a malformed sum.
std::string Substitute(std::string_view text, const Parameters& parameters);

}  // namespace velmora
