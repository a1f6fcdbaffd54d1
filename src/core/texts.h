// Texts in the current language, named "Sheet/KEY" as in scene files. The content test looks every such literal up.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/format.h"

namespace velmora {

std::string Tr(std::string_view sheetAndKey);

/// Fills the text's places {0}, {1}…
template <class... Arguments>
std::string Tr(std::string_view sheetAndKey, const Arguments&... arguments) {
    return Format(Tr(sheetAndKey), arguments...);
}

}  // namespace velmora
