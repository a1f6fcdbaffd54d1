/*
 * Joins the shares of a stat into its total and fills the block of stats a fighter goes into
 * battle with. GetBattleCharStat asks for one total per stat. With a user id, the request passes
 * the memo, then picks the research and team buffs of that user; with ready StatSources it skips
 * both steps. The two routes meet in the GetTotalStatDetails that takes sources, which adds up the
 * percentages and leaves the capping to Total.
 */
#include "battle/units/stat_utils.h"

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "battle/units/buff_cache_manager.h"
#include "core/my_strings.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_char_info_manager.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Added to each row's DamageRange.
constexpr float kDamageRangeMargin = 1;
constexpr float kMoveBackSpeedForDie = 20;
constexpr float kMoveBackSpeedForGroggy = 15;
constexpr float kMoveBackOnHit = 0.4f;
// Stands for a time that never ends.
constexpr float kLargest = std::numeric_limits<float>::max();

/// Unlike std::clamp it takes bounds that cross, as a table value above its cap makes them.
template <class T>
T Clamp(T value, T low, T high) {
    // The lower bound is tested first, then the upper: value 12 with bounds 12 and 10 gives 10, so
    // the cap wins. std::clamp has undefined behaviour for such bounds.
    return value < low ? low : value > high ? high : value;
}

bool IsOpponent(const std::string& userId) {
    // Without a battle or an opponent record, nobody is the opponent.
    const Ref<BattleManager> battle = BattleManager::instance;
    return battle && battle->otherPvPUserInfo && battle->otherPvPUserInfo->platformUserId == userId;
}

/// These screens change heroes, so they must see fresh totals.
bool IsOutsideBattle() {
    return (MenuManager::instance && MenuManager::instance->IsMenu) ||
           (StageCharInfoManager::instance && StageCharInfoManager::instance->IsStageCharInfoManagerActive());
}

/// Turns the base and the percent sum into the total. A chance's sum is clamped on the way.
double Total(BuffType buffType, const CharInfo& row, TotalStatDetails& stat) {
    const CommonConstants& table = *CommonTable::instance;
    // A percent sum of 25 gives 1.25.
    const float factor = 1 + static_cast<float>(stat.buffTotal) * 0.01f;
    // The row's own value is the lower bound, so a negative sum never slows a fighter: speed 5 at
    // -20 percent would be 4 and stays 5.
    const auto raised = [factor](float value, float highest) { return Clamp(value * factor, value, highest); };
    // More buff means less time: 2 seconds at 25 percent become 1.6. The table's Max values are
    // the shortest times allowed. A sum of -100 makes the factor 0, which must not become a
    // divisor.
    const auto shortened = [factor](float time, float shortest) {
        return factor == 0 ? kLargest : Clamp(time / factor, shortest, kLargest);
    };
    // Chances add points instead of multiplying: a base of 5 and a sum of 30 give 35. The clamped
    // sum is written back to stat, so the caller's details show it too.
    const auto chance = [&stat](float highest) {
        stat.buffTotal = Clamp<double>(stat.buffTotal, 0, highest);
        return Clamp(static_cast<float>(stat.lvEnhanceStat + stat.buffTotal), 0.0f, highest);
    };
    switch (buffType) {
        case BuffType::MoveSpeed: return raised(row.MoveSpeed, table.MaxCharMoveSpeed);
        case BuffType::AtkRange: return raised(row.AtkRange, table.MaxCharAtkRange);
        case BuffType::AtkSpeed: return shortened(row.AtkSpeed, table.MaxCharAtkSpeed);
        case BuffType::CharInterval: return shortened(row.CharInterval, table.MaxCharInterVal);
        case BuffType::RegenTime: return shortened(table.CharRegenTime, table.MaxCharRegenTime);
        case BuffType::CriPercent: return chance(table.MaxCharCriPercent);
        case BuffType::CriDamage: return chance(table.MaxCharCriDamage);
        case BuffType::Evade: return chance(table.MaxCharEvadePercent);
        // A fraction, not a percentage: a sum of 10 gives 0.1. Research, equipment and team buffs
        // have no part in it.
        case BuffType::Blood: return stat.evolveTranscendBuffStat * 0.01;
        case BuffType::RebirthSoul:
        case BuffType::RebirthStartFloor:
        case BuffType::OfflineSpeed: return stat.evolveTranscendBuffStat;
        // Has no cap: a base of 200 with a sum of 25 gives 250.
        default: return stat.lvEnhanceStat + stat.lvEnhanceStat * stat.buffTotal * 0.01;
    }
}

/// The block of stats from each total.
template <class Total>
CharStat BlockOf(StatUseType use, const CharInfo& charInfo, Total total) {
    const auto single = [&](BuffType type) { return static_cast<float>(total(type)); };
    // An attack's damage is spread over its hits, while the details screen shows it whole. Atk 300
    // with 3 hits gives 100 per hit.
    const int hits = use == StatUseType::CharDetails ? 1
                     : charInfo.HasBullet            ? charInfo.BulletAtkCount
                                                     : charInfo.AtkCount;

    CharStat stat;
    // The lower bound of 1 covers rows whose hit count is 0.
    stat.Atk = total(BuffType::Atk) / std::max(hits, 1);
    stat.Hp = stat.HPOrigin = total(BuffType::Hp);
    stat.PhyDef = total(BuffType::PhyDef);
    stat.MagDef = total(BuffType::MagDef);
    stat.Explore = total(BuffType::Explore);
    stat.MoveSpeed = single(BuffType::MoveSpeed);
    stat.AtkSpeed = single(BuffType::AtkSpeed);
    stat.CriPercent = single(BuffType::CriPercent);
    stat.CriDamage = single(BuffType::CriDamage);
    stat.Evade = single(BuffType::Evade);
    stat.CharInterval = single(BuffType::CharInterval);
    stat.RegenTime = single(BuffType::RegenTime);
    stat.AtkRange = single(BuffType::AtkRange);
    stat.HitAndHeal = single(BuffType::Blood);
    // Needs Atk and CriDamage set above, and so is also per hit: Atk 100 and CriDamage 150 give
    // 250.
    stat.CriAtk = stat.Atk + stat.Atk * stat.CriDamage * 0.01;
    // Taken straight from the row; buffs on attack speed show only in AtkSpeed.
    stat.AtkDelay = stat.AtkDelayOrigin = charInfo.AtkDelay;
    stat.AtkAnimClipTime = charInfo.AtkAnimClipTime;
    stat.DamageRange = charInfo.DamageRange + kDamageRangeMargin;
    stat.BulletMoveSpeed = charInfo.BulletMoveSpeed;
    stat.moveBackSpeedForDie = kMoveBackSpeedForDie;
    stat.moveBackSpeedForGroggy = kMoveBackSpeedForGroggy;
    stat.moveBackWhenOnHit = kMoveBackOnHit;
    stat.skeletonScale = 1;
    return stat;
}

}  // namespace

CharStat StatUtils::GetBattleCharStat(StatUseType use, const std::string& userId, const CharInfo& charInfo,
                                      const GD_Char& gd_char) {
    return BlockOf(use, charInfo, [&](BuffType type) { return GetTotalStat(use, userId, type, gd_char, charInfo); });
}

// Neither reads nor fills the memo, so the result follows the sources handed in.
CharStat StatUtils::GetBattleCharStat(StatUseType use, const StatSources& sources, const CharInfo& charInfo,
                                      const GD_Char& gd_char) {
    return BlockOf(use, charInfo,
                   [&](BuffType type) { return GetTotalStatDetails(use, type, sources, gd_char, charInfo).total; });
}

double StatUtils::GetTotalStat(StatUseType use, const std::string& userId, BuffType buffType, const GD_Char& gd_char,
                               const CharInfo& charInfo, double hpAddBuffOrAtkAddBuff) {
    const Ref<BuffCacheManager> memo = BuffCacheManager::instance;
    double total = 0;
    // Explore is worked out afresh each time, and so is every stat while a menu or the character
    // info screen is up.
    const bool mayRecall = memo && buffType != BuffType::Explore && !IsOutsideBattle();
    if (mayRecall && memo->StatUtils_GetTotalStat(use, userId, buffType, gd_char, total)) return total;

    total = GetTotalStatDetails(use, buffType, userId, gd_char, charInfo, hpAddBuffOrAtkAddBuff).total;
    // Stored even when recalling was not allowed.
    if (memo) memo->StatUtils_Add_GetTotalStat(use, userId, buffType, gd_char, total);
    return total;
}

TotalStatDetails StatUtils::GetTotalStatDetails(StatUseType use, BuffType buffType, const std::string& userId,
                                                const GD_Char& gd_char, const CharInfo& charInfo,
                                                double hpAddBuffOrAtkAddBuff) {
    StatSources sources;
    // Decides both the research and the team list, so the two come from the same side.
    const bool isOpponent = IsOpponent(userId);
    if (isOpponent) {
        // IsOpponent has already found the battle and its opponent record, so neither is null
        // here. The sources only point into that record.
        const PvPUserInfo& opponent = *BattleManager::instance->otherPvPUserInfo;
        sources = {.battleResearch = &opponent.labBattleBuffs, .legendResearch = &opponent.labLegendBuffs};
    } else {
        const GD_UserInfo& profile = GameData::instance->userInfo;
        sources = {.battleResearch = &profile.LabBattleBuffs,
                   .legendResearch = &profile.LabLegendBuffs,
                   .isStageEnemy = userId == MyStrings::AllyBuff_StageEnemyUserId};
    }
    // Without a GameMaster the team stays unset, and the fighter gets no lent buffs.
    if (GameMaster::instance) {
        sources.team = &GameMaster::instance->GetAllyBuffInfo(
            userId, isOpponent ? BuffTeamType::PvPTeam : BuffTeamType::StageTeam);
    }
    return GetTotalStatDetails(use, buffType, sources, gd_char, charInfo, hpAddBuffOrAtkAddBuff);
}

TotalStatDetails StatUtils::GetTotalStatDetails(StatUseType use, BuffType buffType, const StatSources& sources,
                                                const GD_Char& gd_char, const CharInfo& charInfo,
                                                double hpAddBuffOrAtkAddBuff) {
    TotalStatDetails stat;
    stat.lvEnhanceStat = GetLvEnhanceStat(buffType, gd_char, charInfo);
    stat.labBuffStat = GetLabBuffStat(sources, buffType, gd_char, charInfo);
    stat.evolveTranscendBuffStat =
        GetEvolveAbilityBuffStat(buffType, gd_char, charInfo) + GetTranscendBuffStat(buffType, gd_char, charInfo);

    // Camps take no buffs from the team.
    if (!charInfo.IsCamp && sources.team) {
        const AllyBuffInfo& team = *sources.team;
        const auto lent = [&](const std::vector<BuffInfo>& buffs) {
            return GetAllyBuffStatWithBuffInfoListForTeamBuff(buffType, charInfo.Tribe, buffs);
        };
        // Joins the hero's own share, because Total reads that field alone for Blood and the
        // player-wide types.
        stat.evolveTranscendBuffStat += lent(team.evolveBuffInfoList) + lent(team.transcendBuffInfoList);
        // Equipment sets and team buffs count only in battles between players.
        if (use == StatUseType::PvPBattle) {
            stat.equipBuffStat = lent(team.equipSetBuffInfoList);
            stat.teamBuffStat = lent(team.teamBuffInfoList);
        }
    }
    stat.buffTotal = stat.teamBuffStat + stat.evolveTranscendBuffStat + stat.labBuffStat + stat.equipBuffStat;
    // The extra is in percent points like the rest of the sum, and only these two stats take it.
    if (buffType == BuffType::Atk || buffType == BuffType::Hp) stat.buffTotal += hpAddBuffOrAtkAddBuff;
    // Must come last, as it reads the finished sum and may clamp it.
    stat.total = Total(buffType, charInfo, stat);
    return stat;
}

double StatUtils::CalcCharAtkPower(double atkValue, double hpValue, double phyDefValue, double magDefValue,
                                   double atkSpeed, double evade, double criDamage, double criPercent) {
    const double toughness = (hpValue * 0.1 + phyDefValue + magDefValue) * (1 + evade * 0.01);
    // Atk 200 with CriDamage 150 and CriPercent 20 gives 300 * 0.2 = 60, the average gain from
    // criticals.
    const double criticals = criDamage * 0.01 * atkValue * criPercent * 0.01;
    // The delay counts as at least 1, so attacking faster than that adds no power and a delay of 0
    // does not divide. At delay 2, Atk 200 adds 100.
    return toughness + (criticals + atkValue / std::max(static_cast<float>(atkSpeed), 1.0f));
}

bool StatUtils::IsAllyBuffIncludeTargetMatchTribe(Tribe tribe, TargetType target) {
    switch (target) {
        case TargetType::HeavenAlly: return tribe == Tribe::Heaven;
        case TargetType::MiddleAlly: return tribe == Tribe::Middle;
        case TargetType::DevilAlly: return tribe == Tribe::Devil;
        // Targets that name no tribe suit every tribe, provided they are aimed at allies at all.
        default: return IsAllyBuffTarget(target);
    }
}

bool StatUtils::IsBuffTargetMatchCharType(CharType type, TargetType target) {
    switch (target) {
        case TargetType::Balance: return type == CharType::Balance;
        case TargetType::Dealer: return type == CharType::Dealer;
        case TargetType::Healer: return type == CharType::Healer;
        case TargetType::Tanker: return type == CharType::Tanker;
        case TargetType::Sprinter: return type == CharType::Sprinter;
        // AllyAll also ends up here, which is why ResearchShare tests for it separately.
        default: return false;
    }
}

}  // namespace velmora
