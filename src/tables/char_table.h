// Every kind of fighter: the heroes first, then their evolved forms, the enemies, the bosses and the camps.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "tables/rows/char_info.h"
#include "tables/table.h"

namespace velmora {

struct GD_Char;

class CharTable : public Table<CharTable> {
public:
    CharTable();

    static constexpr int kHeroCount = velmora::kHeroCount;

    std::vector<CharInfo> tableList;

    /// Throws for an id that no row has.
    const CharInfo& GetCharInfo(std::string_view charId) const;
    /// Null for such an id.
    const CharInfo* FindCharInfo(std::string_view charId) const;
    bool IsExistChar(std::string_view charId) const { return FindCharInfo(charId) != nullptr; }

    /// The lists and the count below take only these rows, and keep their order.
    std::span<const CharInfo> Heroes() const;
    std::vector<CharInfo> GetCharListFromGrade(int grade) const;
    int GetCharCountFromGrade(int grade) const;
    std::vector<CharInfo> GetCharListFromChapter(int chapter) const;
    /// That chapter included.
    std::vector<CharInfo> GetCharListFromBelowChapter(int chapter) const;

    /// The base stat, compounded once for each piece level. -1 for a type that is no stat.
    static double GetStatWithPieceLevel(const CharInfo& info, PieceType type, int pieceLevel);
    static double GetBaseStatWithPieceType(const CharInfo& info, PieceType type);

    /// The buff as a coloured line of text.
    static std::string GetCharAbilityString(const BuffInfo& buff);

    // Nothing calls the rest, which is defined in char_table_unused.cpp and buff_texts.cpp.

    std::vector<CharInfo> GetCharListFromChapterExcludeLengend(int chapter) const;
    std::vector<CharInfo> GetCharListFromBelowBestChapterExcludeLengend(int chapter) const;
    /// Of all rows, those of chapter 0.
    std::vector<CharInfo> GetCharListFromSoldier() const;

    /// The top of a stat's gauge: well above the best base value of any row that is no boss or camp.
    double MaxBase(PieceType type) const;
    float GetPieceBaseStatRate(PieceType type, double currentStat) const;

    static int GetCharMaxLv(const CharInfo& info, const GD_Char& hero);
    static int GetPieceMaxLvToPlus(const CharInfo& info, const GD_Char& hero);
    static int GetCharMaxLvWithTranscend(const CharInfo& info, int transcend);
    static int GetCharDiffLvWithTranscend(const CharInfo& info, int transcend);

    static std::string GetCharLvSkillString(const BuffInfo& buff);
    static std::string GetCharAbilityDisableString(const BuffInfo& buff);
    static std::string GetCharLvSkillDisableString(const BuffInfo& buff);
    static std::string GetCharTranscendEffString(const std::vector<BuffInfo>& buffs);
    static std::string GetCharTranscendDisableEffString(const std::vector<BuffInfo>& buffs);
    static std::string GetPieceBuffString(const PieceBuffInfo& buff);
    static std::string GetCharLabLegendMenuString(const BuffInfo& buff);

    static std::string GetEvolveCharId(std::string_view charId);
    /// Null, and an error in the log, for a stage other than 1 to 3.
    static const std::vector<std::string>* GetTrancendMatList(int stage, const CharInfo& info);
    std::vector<GD_Char> GetAvailableTranscendMatList(int stage, const CharInfo& info, bool& isAllFound,
                                                      const GD_Char& hero) const;
    bool IsExistAllTranscendMats(int stage, const CharInfo& info, const GD_Char& hero) const;
    /// The unlocked, untranscended heroes of that id outside every team, the least enhanced first.
    std::vector<GD_Char> GetAvailableTranscendMat(std::string_view materialId, std::string_view exceptObjectId) const;

    /// Checks for developers: logs each material that has no row; prepares every row's battle templates.
    void VerifyCharTranscendMat() const;
    void VerifyBattleTemplates() const;

private:
    void Read(const TableSheet& sheet) override;

    std::map<std::string, std::size_t, std::less<>> _rowOfId;
};

}  // namespace velmora
