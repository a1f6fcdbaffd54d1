// The rules of the campaign's progress: what is open, the stars and their rewards, and the powers of a stage's enemies.
#pragma once

#include <vector>

#include "player/gd_user_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {

struct CharStat;

/// The furthest open stage of the difficulty.
int BestStageOf(const GD_UserInfo& profile, DifficultyType difficulty);
/// The stage last chosen in the difficulty.
int& RememberedStageOf(GD_UserInfo& profile, DifficultyType difficulty);
bool IsDifficultyOpen(const GD_UserInfo& profile, DifficultyType difficulty);
/// Whether the stage exists, belongs to the difficulty and is open.
bool IsStageOpen(const GD_UserInfo& profile, DifficultyType difficulty, int stageNum);
/// Null for a stage that was never won.
const ClearStageInfo* FindClearRecord(const GD_UserInfo& profile, const StageInfo& stage);

int ChapterStars(const GD_UserInfo& profile, int chapter, DifficultyType difficulty);
bool IsStarRewardClaimed(const GD_UserInfo& profile, const ChapterRewardInfo& reward);
bool IsStarRewardClaimable(const GD_UserInfo& profile, const ChapterRewardInfo& reward);
/// The first chapter other than `chapter` in which a star reward waits; 0 when there is none.
int OtherChapterWithStarReward(const GD_UserInfo& profile, int chapter, DifficultyType difficulty);

/// Marks the stage's enemies that were never met as new, and gives the groups whose enemy is still new.
std::vector<EnemySpawnInfo> RegisterNewEnemies(GD_UserInfo& profile, const StageInfo& stage);

/// Twice the attack plus the health, each raised by its percent, for each unit of attack time.
int PowerOf(const CharStat& stat, float atkSpeed, int atkPercent = 0, int hpPercent = 0);
int EnemyPower(const StageInfo& stage, const EnemySpawnInfo& group);
/// As the boss's own label shows it.
int BossPower(const StageInfo& stage);
/// The powers of the groups and of the boss, shared out over the groups.
int GetStageEnemyTeamPower(const StageInfo& stage);
bool HasBoss(const StageInfo& stage);

}  // namespace velmora
