/*
 * Checks the sprite and text names that scenes carry. RequireSprite and RequireText look up one
 * name and throw if it is unknown, while RequireSceneTexts goes through the attributes of all
 * scenes and picks out the values shaped like text keys.
 */
#include "engine/ui/widget_schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/atlas.h"
#include "engine/scene/scene_library.h"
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
    // Without a slash, npos + 1 wraps to 0 and both parts are the whole string; the npos test
    // below then throws.
    const std::string_view sheet = sheetAndKey.substr(0, slash), key = sheetAndKey.substr(slash + 1);
    if (slash == std::string_view::npos || !localization::Has(key, sheet)) {
        throw Error(fmt::format("there is no text \"{}\" (as \"Sheet/KEY\")", sheetAndKey));
    }
    return localization::Get(key, sheet);
}

namespace {

constexpr std::string_view kTextAttributes[] = {"text", "prompt", "title"};

// "UnitInfo/LBL_Max" passes, but "ui/icon" does not, as its sheet starts with a small letter.
bool IsKeyPart(std::string_view part, bool isSheet) {
    const auto isAllowed = [isSheet](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || (!isSheet && (letter == '_' || letter == '.'));
    };
    return !part.empty() && (!isSheet || std::isupper(static_cast<unsigned char>(part[0]))) &&
           std::ranges::all_of(part, isAllowed);
}

}  // namespace

void RequireSceneTexts(const SceneLibrary& scenes) {
    scenes.ForEachAttribute([](std::string_view name, std::string_view value, std::string_view where) {
        const size_t slash = value.find('/');
        if (slash == std::string_view::npos) return;
        const std::string_view sheet = value.substr(0, slash), key = value.substr(slash + 1);
        if (!IsKeyPart(sheet, true) || !IsKeyPart(key, false)) return;
        // In a text attribute even an unknown sheet is required. Elsewhere a value may only look
        // like a key, so its sheet must exist.
        if (std::ranges::find(kTextAttributes, name) != std::end(kTextAttributes) || localization::HasSheet(sheet)) {
            localization::RequireEnglish(key, sheet, where);
        }
    });
}

}  // namespace velmora
