// The one calculator of character stats, for the hero screens and for every fighter that spawns. A total is a base
// from level, enhancement and pieces, changed by the percents of research, evolution, transcendence and the team.
//
// The user id says whose buffs apply: the player's, the PvP opponent's, "StageEnemy", or "None" for a hero not owned.
#pragma once

#include <string>
#include <vector>

#include "battle/units/char_stat.h"
#include "engine/scene/instance.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"

namespace velmora {

VELMORA_ENUM(StatUseType, CharInfo, CharDetails, StageBattle, PvPBattle, EliteBattle, RaidBattle);

/// A total and where it comes from. All between the first and the last are percents.
struct TotalStatDetails {
    double lvEnhanceStat = 0;  ///< The base.
    double equipBuffStat = 0;
    double lvSkillBuffStat = 0;
    double labBuffStat = 0;
    double evolveTranscendBuffStat = 0;
    double teamBuffStat = 0;
    double orbBuffStat = 0;
    double campMasteryStat = 0;
    double buffTotal = 0;
    double total = 0;
};

struct AllyBuffInfo;
struct LabUserBuffInfo;

/// Whose buffs a total counts, named outright rather than found by user id: the owner's research, whether the hero
/// fights the player as a stage enemy, and what its team lends it (nothing when there is no team).
struct StatSources {
    const std::vector<LabUserBuffInfo>* battleResearch = nullptr;
    const std::vector<LabUserBuffInfo>* legendResearch = nullptr;
    bool isStageEnemy = false;
    const AllyBuffInfo* team = nullptr;
};

class StatUtils : public Persistent<StatUtils> {
public:
    /// Its Atk is that of one hit, except for CharDetails.
    static CharStat GetBattleCharStat(StatUseType use, const std::string& userId, const CharInfo& charInfo,
                                      const GD_Char& gd_char);
    /// During a battle the answer comes from BuffCacheManager.
    static double GetTotalStat(StatUseType use, const std::string& userId, BuffType buffType, const GD_Char& gd_char,
                               const CharInfo& charInfo, double hpAddBuffOrAtkAddBuff = 0);
    static TotalStatDetails GetTotalStatDetails(StatUseType use, BuffType buffType, const std::string& userId,
                                                const GD_Char& gd_char, const CharInfo& charInfo,
                                                double hpAddBuffOrAtkAddBuff = 0);
    /// The same from sources named outright, reading nothing but the tables: any thread may ask while they stay loaded.
    static TotalStatDetails GetTotalStatDetails(StatUseType use, BuffType buffType, const StatSources& sources,
                                                const GD_Char& gd_char, const CharInfo& charInfo,
                                                double hpAddBuffOrAtkAddBuff = 0);
    static CharStat GetBattleCharStat(StatUseType use, const StatSources& sources, const CharInfo& charInfo,
                                      const GD_Char& gd_char);
    static double CalcCharAtkPower(double atkValue, double hpValue, double phyDefValue, double magDefValue,
                                   double atkSpeed, double evade, double criDamage, double criPercent);

    static bool IsOnlyMeTarget(TargetType target) { return target == TargetType::Me; }
    static bool IsOnlyUserTarget(TargetType target) { return target == TargetType::User; }
    static bool IsOnlyCampTarget(TargetType target) { return target == TargetType::Camp; }
    static bool IsAllyBuffTarget(TargetType target) {
        return target == TargetType::Ally || target == TargetType::AllyAll;
    }
    static bool IsAllyBuffIncludeTargetMatchTribe(Tribe tribe, TargetType target);
    static bool IsBuffTargetMatchCharType(CharType type, TargetType target);

    // The sources of a total, defined in stat_sources.cpp.
    static double GetLvEnhanceStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetBaseStatWithPieceLv(const GD_Char& gd_char, const CharInfo& charInfo, PieceType type);
    static double GetLabBuffStat(const std::string& userId, BuffType buffType, const GD_Char& gd_char,
                                 const CharInfo& charInfo);
    static double GetPvPEnemyLabBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetLabBuffStat(const StatSources& sources, BuffType buffType, const GD_Char& gd_char,
                                 const CharInfo& charInfo);
    static double GetEvolveAbilityBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetTranscendBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetAllyBuffStatWithBuffInfoListForTeamBuff(BuffType buffType, Tribe tribe,
                                                             const std::vector<BuffInfo>& buffs);

    /// All the buffs that a hero has earned by level, and by transcending, whomever they are for.
    static std::vector<BuffInfo> UnlockedLvSkills(const GD_Char& gd_char, const CharInfo& charInfo);
    static std::vector<BuffInfo> TranscendBuffs(const GD_Char& gd_char, const CharInfo& charInfo);
    /// Those that go to its allies. The last two are for evolved heroes only.
    static std::vector<BuffInfo> GetLvSkillAllyBuffInfoList(const GD_Char& gd_char, const CharInfo& charInfo);
    static std::vector<BuffInfo> GetAbilityAllyBuffInfoList(const GD_Char& gd_char, const CharInfo& charInfo);
    static std::vector<BuffInfo> GetTranscendAllyBuffInfoList(const GD_Char& gd_char, const CharInfo& charInfo);

    // Nothing calls the rest, which is defined in stat_utils_unused.cpp.
    static double GetCharAtkPower(StatUseType use, const std::string& userId, const GD_Char& gd_char,
                                  const CharInfo& charInfo);
    static double GetLvSkillBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetAllyBuffStatWithBuffInfoList(BuffType buffType, const std::vector<BuffInfo>& buffs);
    static void DumpTotalStatDetails(const TotalStatDetails&) {}
};

}  // namespace velmora
