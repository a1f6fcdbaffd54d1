// The colours that code sets, and sprite names that it builds. The rest of the catalogue is in my_sprites_unused.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace velmora {
enum class UserSkillType : int;
}

namespace velmora::MySprites {

/// "RRGGBBAA"; whatever follows is ignored. Throws for a shorter text or another digit.
Color HexToColor(std::string_view hex);
std::string GetUserSkillImageName(UserSkillType skillType, bool isEnable);

// A name that ends in "_s" is the outline of the label colour before it.
#define VELMORA_COLOR(name, hex) inline constexpr char name[] = hex;
#include "core/names/colors.inc"
#undef VELMORA_COLOR

}  // namespace velmora::MySprites
