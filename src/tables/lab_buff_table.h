// The laboratory's research, and what the research that the player owns is worth.
#pragma once

#include "tables/rows/lab_buff_info.h"
#include "tables/table.h"

namespace velmora {

enum class Tribe : int;
struct NamedResearch;

/// What the research's last detail of that type gives at a level, cut to a whole number; 0 when it has none.
int ResearchValue(const LabBuffInfo& research, int level, BuffType type, bool isDecrease = false);

class LabBuffTable : public Table<LabBuffTable> {
public:
    LabBuffTable();

    std::vector<LabBuffInfo> labBuffList;

    /// Throws for an id that no row has.
    const LabBuffInfo& GetLabBuff(std::string_view buffId) const;
    /// Null for such an id.
    const LabBuffInfo* FindLabBuff(std::string_view buffId) const;

    std::vector<LabBuffInfo> GetLabBuffInfoList(BuffCat category) const;
    std::vector<LabBuffInfo> GetBattleLabBuffInfoList() const { return GetLabBuffInfoList(BuffCat::Battle); }
    std::vector<LabBuffInfo> GetSpellLabBuffInfoList() const { return GetLabBuffInfoList(BuffCat::Spell); }
    std::vector<LabBuffInfo> GetLegendLabBuffInfoList() const { return GetLabBuffInfoList(BuffCat::Legend); }
    std::vector<LabBuffInfo> GetCampLabBuffInfoList() const { return GetLabBuffInfoList(BuffCat::Camp); }

    /// ResearchValue of the profile's own copy of the row; 0 when the player does not own it.
    static double PuzzleBuffValue(std::string_view buffId, BuffType type);
    static double BattleBuffValue(std::string_view buffId, BuffType type);
    static double CampBuffValue(std::string_view buffId, BuffType type);
    static double SpellBuffValue(std::string_view buffId, BuffType type, bool isDecrease = false);
    /// The same for a research that play names, in its own category.
    static double ValueOf(const NamedResearch& research);

    /// Nothing calls these two.
    static int GetPuzzleLabValue(int kind);
    static bool CheckTargetTribe(TargetType type, Tribe tribe);

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
