/*
 * Parses colour text and puts together the sprite name of a user skill.
 */
#include "core/names/my_sprites.h"

#include <charconv>

#include "battle/units/battle_type.h"
#include "engine/base/error.h"

namespace velmora::MySprites {

Color HexToColor(std::string_view hex) {
    constexpr size_t kDigits = 8;
    uint32_t rgba = 0;
    // Length is tested first so from_chars stays inside the view; "12G45678" stops at the G and
    // throws.
    if (hex.size() < kDigits ||
        std::from_chars(hex.data(), hex.data() + kDigits, rgba, 16).ptr != hex.data() + kDigits) {
        throw Error("\"" + std::string(hex) + "\" is no colour");
    }
    return Color::FromRgba(rgba);
}

std::string GetUserSkillImageName(UserSkillType skillType, bool isEnable) {
    return "img_userskill_" + EnumName(skillType) + (isEnable ? "_n" : "_d");
}

}  // namespace velmora::MySprites
