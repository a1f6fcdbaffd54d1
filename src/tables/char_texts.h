// How a fighter's row is shown: the name of its portrait, its name and the description of its skill.
#pragma once

#include <string>

namespace velmora {

struct CharInfo;

std::string PortraitSpriteName(const CharInfo& row);
std::string CharDisplayName(const CharInfo& row);
/// With the values of the skill's items filled in. Empty for a fighter that has no skill.
std::string SkillDescription(const CharInfo& row);

}  // namespace velmora
