// The fighters' skills, by animation id: an evolved hero has the skill of its first form.
#pragma once

#include "tables/rows/skill_info.h"
#include "tables/table.h"

namespace velmora {

class SkillTable : public Table<SkillTable> {
public:
    SkillTable();

    /// Null when the character has no skill.
    const SkillInfo* FindSkillInfo(std::string_view animCharId) const;
    /// The same as a copy; `skill` is left empty when there is none.
    bool GetSkillInfo(std::string_view animCharId, SkillInfo& skill) const;
    const std::vector<SkillInfo>& Rows() const { return _rows; }

private:
    void Read(const TableSheet& sheet) override;

    std::vector<SkillInfo> _rows;
};

}  // namespace velmora
