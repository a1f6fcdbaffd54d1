/*
 * Builds the texts and sprite names shown for a fighter from its row, mostly by forming a key for
 * the translation lookup; only the skill description also needs SkillTable to be loaded.
 */
#include "tables/char_texts.h"

#include <array>
#include <cmath>

#include "core/my_strings.h"
#include "core/texts.h"
#include "engine/base/strings.h"
#include "tables/rows/art_names.h"
#include "tables/rows/char_info.h"
#include "tables/skill_table.h"

namespace velmora {

std::string PortraitSpriteName(const CharInfo& row) {
    return PortraitName(row.CharId, row.IsEvolve);
}

std::string CharDisplayName(const CharInfo& row) {
    return Tr("CharName/" + row.CharId);
}

std::string SkillSpriteName(const CharInfo& row) {
    return SkillEmblemName(row.SpecialSkillType);
}

std::string SkillTitle(const CharInfo& row) {
    return Format("{0} : {1}", Tr("UIUnit/UNIT_INFO_LBL_Skill"), Tr("UICommon/LBL_" + EnumName(row.SpecialSkillType)));
}

std::string SkillDescription(const CharInfo& row) {
    const std::string baseId = MyStrings::GetAnimCharId(row.CharId);
    const SkillInfo* skill = SkillTable::instance->FindSkillInfo(baseId);
    std::array<std::string, 3> values;
    if (!skill || skill->SkillItemList.empty()) return Tr("UIUnit/UNIT_INFO_DESC_NoSkill");
    // The text has places for three values, so a skill with more items gives an empty description.
    if (skill->SkillItemList.size() > values.size()) return {};
    for (size_t item = 0; item < skill->SkillItemList.size(); ++item) {
        const double value = skill->SkillItemList[item].SkillValue;
        // A zero value leaves its place blank, and the sign is dropped: -30 is shown as 30.
        if (value != 0) values[item] = ToText(std::abs(value));
    }
    return Tr("SkillDesc/" + baseId, values[0], values[1], values[2]);
}

}  // namespace velmora
