/*
 * Splits a name at its first slash and looks the key up in that sheet.
 */
#include "core/texts.h"

#include "engine/text/localization.h"

namespace velmora {

std::string Tr(std::string_view sheetAndKey) {
    const size_t slash = sheetAndKey.find('/');
    // Without a slash, npos + 1 wraps to 0, and the whole name serves as both key and sheet.
    return localization::Get(sheetAndKey.substr(slash + 1), sheetAndKey.substr(0, slash));
}

}  // namespace velmora
