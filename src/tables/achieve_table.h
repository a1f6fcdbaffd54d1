// The achievements, as ladders of goals. A group number that the table lacks throws, except in GetGroup.
#pragma once

#include "tables/rows/achieve_info.h"
#include "tables/table.h"

namespace velmora {

class AchieveTable : public Table<AchieveTable> {
public:
    AchieveTable();

    std::vector<AchieveGroup> tableList;

    /// Null when there is no such group.
    const std::vector<AchieveInfo>* GetGroup(int group) const;
    int GetGroupLength(int group) const;
    /// An empty record when the group has no such step.
    AchieveInfo GetAchieveInfo(int group, int subIndex) const;
    /// Throws when the group has no such step.
    int GetAchieveId(int group, int subIndex) const;
    static int GetIndexWithGroup(int group);

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
