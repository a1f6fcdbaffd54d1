#include "engine/ui/widget_schema.h"

#include <fmt/format.h>

#include "engine/assets/atlas.h"
#include "engine/text/localization.h"

namespace velmora {

const SpriteFrame* RequireSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    const SpriteFrame* frame = FindSprite(name);
    if (!frame) throw Error(fmt::format("there is no sprite \"{}\"", name));
    return frame;
}

std::string RequireText(std::string_view sheetAndKey) {
    if (sheetAndKey.empty()) return {};
    const size_t slash = sheetAndKey.find('/');
    const std::string_view sheet = sheetAndKey.substr(0, slash), key = sheetAndKey.substr(slash + 1);
    if (slash == std::string_view::npos || !localization::Has(key, sheet)) {
        throw Error(fmt::format("there is no text \"{}\" (as \"Sheet/KEY\")", sheetAndKey));
    }
    return localization::Get(key, sheet);
}

}  // namespace velmora
