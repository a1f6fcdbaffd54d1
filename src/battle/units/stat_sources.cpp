/*
 * Works out the separate shares that StatUtils later joins into a total: the base grown by level
 * and enhancement, the research, and the hero's own ability and transcend buffs. It also builds
 * the lists of buffs that a hero lends to its allies. Nearly all shares are sums over buff lists
 * that differ only in which targets they accept. The base is read through CommonTable::instance
 * without a null check, so the tables must be loaded before a stat is asked for.
 */
#include "battle/flow/battle_manager.h"
#include "battle/units/buff_sums.h"
#include "battle/units/stat_utils.h"
#include "core/list_helper.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// A record with this marker id gets neither research nor its own ability buffs.
bool IsOwned(const GD_Char& hero) {
    return hero.objectId != MyStrings::None;
}

template <class Test>
double ResearchSum(const std::vector<LabUserBuffInfo>& owned, BuffType type, Test isTarget) {
    double sum = 0;
    for (const LabUserBuffInfo& research : owned) {
        for (const LabBuffDetailsInfo& detail : research.LabBuff.LabBuffDetailsInfoList) {
            if (detail.BuffType != type || !isTarget(detail.BuffTarget)) continue;
            // Level 1 gives the initial value alone: with 5 at the start and 2 per level, level 4
            // gives 5 + 2 * 3 = 11.
            sum += detail.InitBuffValue + detail.IncBuffValue * (research.BuffLv - 1.0);
        }
    }
    return sum;
}

double ResearchShare(const std::vector<LabUserBuffInfo>& battle, const std::vector<LabUserBuffInfo>& legend,
                     bool isAgainstEnemy, BuffType type, const GD_Char& hero, const CharInfo& row) {
    // Camps get nothing from research, and neither do stats that IsFighterStat turns down.
    if (!IsOwned(hero) || row.IsCamp || !IsFighterStat(type)) return 0;
    const auto isTarget = [&](TargetType target) {
        // Against a stage enemy only EnemyAll details count. Their sum is negated below, so a
        // research sum of 12 lowers the enemy's stat by 12 percent points.
        if (isAgainstEnemy) return target == TargetType::EnemyAll;
        return target == TargetType::AllyAll || StatUtils::IsBuffTargetMatchCharType(row.CharType, target);
    };
    const double sum = ResearchSum(battle, type, isTarget) + ResearchSum(legend, type, isTarget);
    return isAgainstEnemy ? -sum : sum;
}

double OwnShare(const std::vector<BuffInfo>& buffs, BuffType type, const GD_Char& hero) {
    if (!IsOwned(hero)) return 0;
    // These three types concern the player as a whole, so buffs aimed at User count as well as
    // those aimed at Me.
    const bool isPlayerWide =
        type == BuffType::OfflineSpeed || type == BuffType::RebirthSoul || type == BuffType::RebirthStartFloor;
    return SumOfBuffs(buffs, type, [isPlayerWide](TargetType target) {
        return target == TargetType::Me || (isPlayerWide && target == TargetType::User);
    });
}

std::vector<BuffInfo> ForAllies(const std::vector<BuffInfo>& buffs, const CharInfo& row) {
    // A camp lends only what is aimed at camps; any other row lends what is aimed at allies.
    const auto isTarget = row.IsCamp ? StatUtils::IsOnlyCampTarget : StatUtils::IsAllyBuffTarget;
    return ListHelper::Where(buffs, [isTarget](const BuffInfo& buff) { return isTarget(buff.BuffTarget); });
}

}  // namespace

double StatUtils::GetBaseStatWithPieceLv(const GD_Char& gd_char, const CharInfo& charInfo, PieceType type) {
    // The piece level comes from the hero's record, the stat for that level from the row.
    return CharTable::GetStatWithPieceLevel(charInfo, type, GameData::GetPieceLevel(gd_char, type));
}

double StatUtils::GetLvEnhanceStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    const CommonConstants& table = *CommonTable::instance;
    // Grades count from 1 and the tables from 0, so grade 3 reads index 2. A grade without an
    // entry makes at throw.
    const int grade = charInfo.Grade - 1;
    const double enhance = gd_char.Enhance;
    // Level 1 adds nothing. With a base of 100, level 11 at 5 per level and enhancement 2 at 20
    // each, the result is 100 + 50 + 40 = 190.
    const auto grown = [&](PieceType type, const auto& perLevel, const std::vector<int>& perEnhance) {
        return GetBaseStatWithPieceLv(gd_char, charInfo, type) + (gd_char.Level - 1.0) * perLevel.at(grade) +
               perEnhance.at(grade) * enhance;
    };
    switch (buffType) {
        case BuffType::Atk: return grown(PieceType::Atk, table.CharAtkLvUp, table.CharAtkEnhanceUp);
        case BuffType::Hp: return grown(PieceType::Hp, table.CharHpLvUp, table.CharHpEnhanceUp);
        case BuffType::PhyDef: return grown(PieceType::PhyDef, table.CharPhyDefLvUp, table.CharPhyDefEnhanceUp);
        case BuffType::MagDef: return grown(PieceType::MagDef, table.CharMagDefLvUp, table.CharMagDefEnhanceUp);
        case BuffType::MoveSpeed: return charInfo.MoveSpeed;
        // The time from one attack to the next: the wait plus the length of the attack clip.
        case BuffType::AtkSpeed: return charInfo.AtkDelay + charInfo.AtkAnimClipTime;
        case BuffType::CriPercent: return table.CharCriPercent;
        case BuffType::CriDamage: return table.CharCriDamage;
        case BuffType::CharInterval: return charInfo.CharInterval;
        case BuffType::RegenTime: return table.CharRegenTime;
        case BuffType::AtkRange: return charInfo.AtkRange;
        case BuffType::Evade: return table.CharEvadePercent;
        case BuffType::Explore:
            return GetBaseStatWithPieceLv(gd_char, charInfo, PieceType::Explore) +
                   (table.CharExploreGradeUp.at(grade) * 0.01 * enhance + 1) + (enhance * 0.01 + 1);
        default: return 0;
    }
}

// The research is the player's own whoever the fighter is; the id only decides whether it helps an
// ally or weakens a stage enemy.
double StatUtils::GetLabBuffStat(const std::string& userId, BuffType buffType, const GD_Char& gd_char,
                                 const CharInfo& charInfo) {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    return GetLabBuffStat({.battleResearch = &profile.LabBattleBuffs,
                           .legendResearch = &profile.LabLegendBuffs,
                           .isStageEnemy = userId == MyStrings::AllyBuff_StageEnemyUserId},
                          buffType, gd_char, charInfo);
}

double StatUtils::GetPvPEnemyLabBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    const std::shared_ptr<PvPUserInfo>& opponent = BattleManager::instance->otherPvPUserInfo;
    // Outside a match against another player there is no opponent record, and so no share.
    if (!opponent) return 0;
    return GetLabBuffStat({.battleResearch = &opponent->labBattleBuffs, .legendResearch = &opponent->labLegendBuffs},
                          buffType, gd_char, charInfo);
}

double StatUtils::GetLabBuffStat(const StatSources& sources, BuffType buffType, const GD_Char& gd_char,
                                 const CharInfo& charInfo) {
    // Stands in for a source that was not given. Being static, it lets both branches below yield a
    // reference, so no list is copied.
    static const std::vector<LabUserBuffInfo> kNone;
    return ResearchShare(sources.battleResearch ? *sources.battleResearch : kNone,
                         sources.legendResearch ? *sources.legendResearch : kNone, sources.isStageEnemy, buffType,
                         gd_char, charInfo);
}

double StatUtils::GetEvolveAbilityBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    // The buffs come from the row; the hero's record serves only to check ownership.
    return OwnShare(charInfo.AbilityBuffInfoList, buffType, gd_char);
}

double StatUtils::GetTranscendBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    return OwnShare(TranscendBuffs(gd_char, charInfo), buffType, gd_char);
}

double StatUtils::GetAllyBuffStatWithBuffInfoListForTeamBuff(BuffType buffType, Tribe tribe,
                                                             const std::vector<BuffInfo>& buffs) {
    // A fighter without a tribe gets nothing, not even from buffs aimed at all allies.
    if (tribe == Tribe::None) return 0;
    return SumOfBuffs(buffs, buffType,
                      [tribe](TargetType target) { return IsAllyBuffIncludeTargetMatchTribe(tribe, target); });
}

std::vector<BuffInfo> StatUtils::UnlockedLvSkills(const GD_Char& gd_char, const CharInfo& charInfo) {
    const CommonConstants& table = *CommonTable::instance;
    std::vector<BuffInfo> unlocked;
    for (size_t index = 0; index < charInfo.CharLvSkillBuffInfoList.size(); ++index) {
        // The row may not list more skills than this table has levels, or at throws.
        const int trigger = table.LvSkillTriggerCharLv.at(index);
        // Skips one skill instead of stopping, so the trigger levels need not be in rising order.
        if (gd_char.Level < trigger) continue;
        // A copy, so the bonus below does not change the shared row. The reference holds only
        // until the next emplace_back.
        BuffInfo& skill = unlocked.emplace_back(charInfo.CharLvSkillBuffInfoList[index]);
        // The same number serves as level and as enhancement threshold. With trigger 20, a skill
        // of value 10 unlocks at level 20, and at enhancement 20 a bonus percent of 150 makes it
        // 15.
        if (gd_char.Enhance >= trigger) skill.BuffValue = skill.BuffValue * table.LvSkillEnhanceBonusPercent * 0.01;
    }
    return unlocked;
}

// An opponent's record can claim more stages than the row has.
std::vector<BuffInfo> StatUtils::TranscendBuffs(const GD_Char& gd_char, const CharInfo& charInfo) {
    std::vector<BuffInfo> buffs;
    for (int stage = 0; stage < gd_char.Transcend && stage < std::ssize(charInfo.TranscendBuffInfoList); ++stage) {
        const std::vector<BuffInfo>& gained = charInfo.TranscendBuffInfoList[stage].BuffInfoList;
        buffs.insert(buffs.end(), gained.begin(), gained.end());
    }
    return buffs;
}

std::vector<BuffInfo> StatUtils::GetLvSkillAllyBuffInfoList(const GD_Char& gd_char, const CharInfo& charInfo) {
    // The values passed on already include the enhancement bonus.
    return ForAllies(UnlockedLvSkills(gd_char, charInfo), charInfo);
}

// The hero's record is not used, because the list depends on the row alone. Callers should ask
// only for evolved rows, as any other logs an error and lends nothing.
std::vector<BuffInfo> StatUtils::GetAbilityAllyBuffInfoList(const GD_Char&, const CharInfo& charInfo) {
    if (charInfo.IsEvolve) return ForAllies(charInfo.AbilityBuffInfoList, charInfo);
    MyDebug::LogError("GetAbilityAllyBuffInfoList charInfo.IsEvolve is false");
    return {};
}

std::vector<BuffInfo> StatUtils::GetTranscendAllyBuffInfoList(const GD_Char& gd_char, const CharInfo& charInfo) {
    // Both conditions are for the caller to check first; failing either logs an error and returns
    // an empty list.
    if (charInfo.IsEvolve && gd_char.Transcend > 0) return ForAllies(TranscendBuffs(gd_char, charInfo), charInfo);
    MyDebug::LogError("GetTranscendAllyBuffInfoList gd_char.Transcend <= 0");
    return {};
}

}  // namespace velmora
