// The buffs that act on the player as a whole, such as the battle's speed and the spells' cooldown, and the coins and
// capsules that a killed enemy drops.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/instance.h"
#include "player/ally_buff_info.h"

namespace velmora {

struct CharInfo;
struct GD_Char;

/// A total and the percents that it comes from.
struct TotalBuffStatDetails {
    double equipSetBuffStat = 0;
    double lvSkillBuffStat = 0;
    double treasureBuffStat = 0;
    double evolveTranscendBuffStat = 0;
    double vipBuffStat = 0;
    double shopBuffStat = 0;
    double campMasteryStat = 0;
    double orbStat = 0;
    double eventBuffStat = 0;
    double buffTotal = 0;  ///< After its cap.
    double total = 0;
};

class BuffUtils : public Persistent<BuffUtils> {
public:
    static TotalBuffStatDetails GetTotalStatDetails(BuffTeamType buffTeamType, double orgValue, BuffType buffType);
    /// The first answer is remembered for the rest of the run.
    static double GetTotalStat(BuffTeamType buffTeamType, double orgValue, BuffType buffType);

    // One hero's shares: only buffs whose target is User count.
    static double GetEvolveAbilityBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetTranscendBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetLvSkillBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo);
    static double GetAllyBuffStatWithBuffInfoList(BuffType buffType, const std::vector<BuffInfo>& buffs);

    /// Drops a stage enemy's coins, and perhaps a capsule, where it stands.
    static void AddStageEnemyGetGoldAndCapsule(Ref<Node> tr, const CharInfo& charInfo, bool isClone);
    static void AddStageClearGetOrb(Ref<Node> /*tr*/) {}
    /// The gold skill's coins, which are worth nothing.
    static void AddCharSkillGetGold(Ref<Node> tr, double goldValue);
    static double GetTotalSkillGoldValue(double /*factor*/) { return 0; }

    // Nothing calls the rest, which is mostly defined in stat_utils_unused.cpp.
    static TotalBuffStatDetails GetTotalStatDetails(const std::vector<std::string>& tempTeam, double orgValue,
                                                    BuffType buffType, BuffTeamType buffTeamType);
    static TotalBuffStatDetails GetTotalStatDetailsExceptUnit(double orgValue, BuffType buffType);
    static BuffType GetNormalBuffType(BuffType buffType);
    static double GetTotalCharLvUpGoldPriceValue(int grade, int level);
    static double GetTotalCharLvUpGoldPriceValueAccu(int grade, int level);
    static int GetAutoQuestCashValue(int orgCash);
    static void AddStageEnemyGetGold(Ref<Node> tr, bool isBoss);
    static double GetPremiumBuffCashGetGoldValue() { return 0; }
    static double GetAdGetGoldValue() { return 0; }
    static double IsExistSoulEventBuff() { return 0; }
    static double IsExistMatEventBuff() { return 0; }
    static bool IsOfflineTeamEmpty() { return false; }
    static bool IsRebirthTeamEmpty() { return false; }
};

}  // namespace velmora
