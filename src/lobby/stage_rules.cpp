/*
 * Answers questions about campaign progress and enemy strength from the profile and the tables,
 * and keeps no state of its own. Stage numbers run through one table for all difficulties, while
 * each difficulty has its own best and remembered stage. The star functions build on each other,
 * from the stars of a chapter to the claimable reward to the chapter where one waits. The profile
 * can change only through RememberedStageOf's reference and in RegisterNewEnemies.
 */
#include "lobby/stage_rules.h"

#include <algorithm>

#include "battle/units/stat_utils.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/math.h"
#include "lobby/rewards.h"
#include "player/balance.h"
#include "player/save_keys.h"
#include "tables/chapter_reward_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/rows/constants_rules.h"
#include "tables/stage_table.h"

namespace velmora {

namespace {

/// A boss is one fighter among many, so only a share of its power counts.
constexpr int kBossPowerDivisor = 8;

CharStat EnemyStat(const std::string& charId, int level) {
    return StatUtils::GetBattleCharStat(StatUseType::CharDetails, MyStrings::None,
                                        CharTable::instance->GetCharInfo(charId), DisplayRecord(charId, level));
}

// Integer division drops the remainder: a power of 750 counts as 93. The attack speed is passed in
// because the two callers take it from different places.
int BossShare(const StageInfo& stage, const CharStat& stat, float atkSpeed) {
    return PowerOf(stat, atkSpeed, stage.Boss_AtkAddBuff, stage.Boss_HpAddBuff) / kBossPowerDivisor;
}

CharStat BossStat(const StageInfo& stage) {
    return EnemyStat(stage.BossSpawnInfo.Boss_CharId, stage.BossSpawnInfo.Boss_Lv);
}

}  // namespace

int BestStageOf(const GD_UserInfo& profile, DifficultyType difficulty) {
    if (difficulty == DifficultyType::Hell) return profile.BestStage_Hell;
    return difficulty == DifficultyType::Hard ? profile.BestStage_Hard : profile.BestStage_Easy;
}

// Returns a reference so that choosing a stage can write through it.
int& RememberedStageOf(GD_UserInfo& profile, DifficultyType difficulty) {
    if (difficulty == DifficultyType::Hell) return profile.CurrStage_Hell;
    return difficulty == DifficultyType::Hard ? profile.CurrStage_Hard : profile.CurrStage_Easy;
}

// Hell opens by the best Hard stage and Hard by the best Easy one; Easy needs nothing.
bool IsDifficultyOpen(const GD_UserInfo& profile, DifficultyType difficulty) {
    const CommonConstants& constants = *CommonTable::instance;
    if (difficulty == DifficultyType::Hell) return HasOpened(kHellOpening, constants, profile.BestStage_Hard);
    return difficulty != DifficultyType::Hard || HasOpened(kHardOpening, constants, profile.BestStage_Easy);
}

bool IsStageOpen(const GD_UserInfo& profile, DifficultyType difficulty, int stageNum) {
    const StageTable& stages = *StageTable::instance;
    // The range test must come before the table lookup. The difficulty test is needed as well: if
    // stage 3 is an Easy one and the best Hard stage is 250, 3 <= 250 holds, and only the last
    // test refuses it for Hard.
    return stageNum >= 1 && stageNum <= std::ssize(stages.tableList) && stageNum <= BestStageOf(profile, difficulty) &&
           stages.GetStageInfoSimple(stageNum).DifficultyType == difficulty;
}

const ClearStageInfo* FindClearRecord(const GD_UserInfo& profile, const StageInfo& stage) {
    return FindClearRecordOf(profile, stage);
}

int ChapterStars(const GD_UserInfo& profile, int chapter, DifficultyType difficulty) {
    int stars = 0;
    for (const ClearStageInfo& record : profile.ClearStageInfoList) {
        if (record.Chapter == chapter && record.Difficulty == difficulty) AddToBalance(stars, record.Star);
    }
    return stars;
}

bool IsStarRewardClaimed(const GD_UserInfo& profile, const ChapterRewardInfo& reward) {
    return HoldsStarReward(profile.GetChapterRewardList, reward);
}

bool IsStarRewardClaimable(const GD_UserInfo& profile, const ChapterRewardInfo& reward) {
    return !IsStarRewardClaimed(profile, reward) &&
           ChapterStars(profile, reward.Chapter, reward.DifficultyType) >= reward.StarCount;
}

int OtherChapterWithStarReward(const GD_UserInfo& profile, int chapter, DifficultyType difficulty) {
    int first = 0;
    for (const ChapterRewardInfo& reward : ChapterRewardTable::instance->chapterRewardList) {
        if (reward.DifficultyType != difficulty || reward.Chapter == chapter) continue;
        // Comparing chapters first saves adding up the clear records for a reward that could not
        // lower the result. Keeping the minimum means that the table need not be sorted.
        if ((first == 0 || reward.Chapter < first) && IsStarRewardClaimable(profile, reward)) first = reward.Chapter;
    }
    return first;
}

// RegistNewEnemyList holds the enemies ever met, NewEnemyList those still new. An id enters both
// at the first meeting, and its group is returned again on later calls for as long as the id stays
// in NewEnemyList. Two groups of one new enemy are both returned, but the id is added once.
std::vector<EnemySpawnInfo> RegisterNewEnemies(GD_UserInfo& profile, const StageInfo& stage) {
    std::vector<EnemySpawnInfo> unseen;
    for (const EnemySpawnInfo& group : stage.EnemySpawnInfoList) {
        if (!ListHelper::Contains(profile.RegistNewEnemyList, group.E_CharId)) {
            profile.RegistNewEnemyList.push_back(group.E_CharId);
            profile.NewEnemyList.push_back(group.E_CharId);
        }
        if (ListHelper::Contains(profile.NewEnemyList, group.E_CharId)) unseen.push_back(group);
    }
    return unseen;
}

int PowerOf(const CharStat& stat, float atkSpeed, int atkPercent, int hpPercent) {
    // With 100 attack, 1000 health, 50 and 20 percent and a speed of 2: (100 * 1.5 * 2 + 1000 *
    // 1.2) / 2 = 750.
    return ToInt((stat.Atk * (1 + atkPercent * 0.01) * 2 + stat.Hp * (1 + hpPercent * 0.01)) / atkSpeed);
}

int EnemyPower(const StageInfo& stage, const EnemySpawnInfo& group) {
    const CharStat stat = EnemyStat(group.E_CharId, group.E_Lv);
    return PowerOf(stat, stat.AtkSpeed, stage.E_AtkAddBuff, stage.E_HpAddBuff);
}

int BossPower(const StageInfo& stage) {
    // Takes the attack speed from the character table, while the team power uses that of the
    // computed stats, so the boss's share can differ between the two.
    return BossShare(stage, BossStat(stage),
                     CharTable::instance->GetCharInfo(stage.BossSpawnInfo.Boss_CharId).AtkSpeed);
}

int GetStageEnemyTeamPower(const StageInfo& stage) {
    // Also keeps the division below from dividing by zero; a stage with a boss but no groups
    // therefore gives 0.
    if (stage.EnemySpawnInfoList.empty()) return 0;
    std::int64_t sum = 0;
    for (const EnemySpawnInfo& group : stage.EnemySpawnInfoList) sum += EnemyPower(stage, group);
    if (HasBoss(stage)) {
        const CharStat stat = BossStat(stage);
        sum += BossShare(stage, stat, stat.AtkSpeed);
    }
    // The boss adds to the sum but not to the divisor: groups of 100, 200 and 300 with a boss
    // share of 60 give 660 / 3 = 220. The sum is 64 bits wide so that adding large powers cannot
    // overflow.
    return Saturated(sum / std::ssize(stage.EnemySpawnInfoList));
}

bool HasBoss(const StageInfo& stage) {
    return stage.BossSpawnInfo.Boss_CharId != MyStrings::None;
}

}  // namespace velmora
