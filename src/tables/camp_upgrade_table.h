// The five steps of the camp, which camp research reaches one after another, and what each does in battle.
// The twins named ByOtherUser answer for the matched PvP opponent, and change nothing while there is none.
#pragma once

#include "tables/rows/lab_buff_info.h"
#include "tables/table.h"

namespace velmora {

struct CharStat;

class CampUpgradeTable : public Table<CampUpgradeTable> {
public:
    CampUpgradeTable();

    std::vector<CampUpgradeInfo> campUpgradeList;

    /// An empty record when no row has that step.
    CampUpgradeInfo GetCampUpgradeInfoByStep(int step) const;

    /// The number of steps reached.
    int CampLevel(int campUpgradeCount) const;
    int GetCurrentCampLevel() const;
    int GetCurrentCampLevelByOtherUser() const;

    /// The camp's attack and hit points: raised by steps 1 and 2, then by the camp buffs of the team's evolved heroes.
    CharStat AddCampSelfBuff(const CharStat& stat) const;
    CharStat AddCampSelfBuffByOtherUser(const CharStat& stat) const;
    /// Step 3 slows an enemy. Nothing applies it.
    CharStat AddCampEnemyDebuff(const CharStat& stat) const;
    /// Step 4 poisons for a share of `hp`.
    double GetCampPoisonDebuffValue(double hp) const;
    /// Step 5 raises a hero's attack.
    CharStat AddCampCharBuff(const CharStat& stat) const;
    CharStat AddCampCharBuffByOtherUser(const CharStat& stat) const;
    /// As the two above, for a camp of that many upgrades.
    CharStat AddCampCharBuff(const CharStat& stat, int campUpgradeCount) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
