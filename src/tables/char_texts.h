// How a fighter's row is shown: the name of its portrait, its name and the description of its skill.
#pragma once

#include <string>

namespace velmora {

struct CharInfo;

std::string PortraitSpriteName(const CharInfo& row);
std::string CharDisplayName(const CharInfo& row);
std::string SkillSpriteName(const CharInfo& row);
/// Names the kind of skill.
std::string SkillTitle(const CharInfo& row);
/// With the values of the skill's items filled in. For a fighter that has no skill, it says so.
std::string SkillDescription(const CharInfo& row);

}  // namespace velmora
