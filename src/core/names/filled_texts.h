// The texts that the game fills with values, and how many values each is given. A text's places {0}, {1}… must stay
// below that number, in every language, or the text could not be shown: the texts are checked against this list as
// they are read.
#pragma once

#include <optional>
#include <string_view>

namespace velmora {

/// How many values the game fills the text of `key` in `sheet` with; nothing for a text that it shows as it stands.
std::optional<int> FilledValues(std::string_view key, std::string_view sheet);

}  // namespace velmora
