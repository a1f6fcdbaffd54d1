/*
 * Keeps the skill rows and looks them up by animation id, as a pointer into the rows or as a copy.
 */
#include "tables/skill_table.h"

#include "core/list_helper.h"
#include "core/my_strings.h"

namespace velmora {

SkillTable::SkillTable() : Table(MyStrings::SkillTableFileName, Readiness::Reported) {}

void SkillTable::Read(const TableSheet& sheet) {
    _rows = ReadSkillRows(sheet);
}

const SkillInfo* SkillTable::FindSkillInfo(std::string_view animCharId) const {
    return ListHelper::FindBy(_rows, &SkillInfo::CharId, animCharId);
}

bool SkillTable::GetSkillInfo(std::string_view animCharId, SkillInfo& skill) const {
    const SkillInfo* found = FindSkillInfo(animCharId);
    // Written even when nothing is found, so what the caller had in `skill` is lost.
    skill = ListHelper::OrEmpty(found);
    return found != nullptr;
}

}  // namespace velmora
