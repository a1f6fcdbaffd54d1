// The rows of the campaign: stages, the waves that they are fought in, and the chapters' star rewards.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "tables/rows/char_enums.h"
#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(DifficultyType, None, Easy, Hard, Hell);

// How the game numbers its stages: each difficulty is one block of ten chapters of twenty stages, Easy from stage 1,
// Hard from 201 and Hell from 401, and stage n is read from the n-th row. The progress of a player moves from one
// number to the next, and the stage select shows each chapter of each difficulty, so the rows must stand so.
inline constexpr int kStagesPerChapter = 20;
inline constexpr int kChaptersPerDifficulty = 10;
inline constexpr int kStagesPerDifficulty = kStagesPerChapter * kChaptersPerDifficulty;
/// The tabs of the stage select, in the order of their stages.
inline constexpr DifficultyType kStageDifficulties[] = {DifficultyType::Easy, DifficultyType::Hard,
                                                        DifficultyType::Hell};
inline constexpr int kStageCount = kStagesPerDifficulty * static_cast<int>(std::size(kStageDifficulties));

constexpr int FirstStageOf(DifficultyType difficulty) {
    return 1 + (static_cast<int>(difficulty) - 1) * kStagesPerDifficulty;
}

/// Where a stage stands: its difficulty, its chapter and its place in the chapter, both from 1.
struct StagePlace {
    DifficultyType difficulty{};
    int chapter = 0;
    int place = 0;
};

/// Of a stage from 1 to kStageCount.
constexpr StagePlace PlaceOfStage(int stageNum) {
    const int index = stageNum - 1;
    return {kStageDifficulties[index / kStagesPerDifficulty], index % kStagesPerDifficulty / kStagesPerChapter + 1,
            index % kStagesPerChapter + 1};
}

/// The stage select's board shows this many star rewards of each chapter of each difficulty, in file order.
inline constexpr std::size_t kStarRewardSlots = 3;

/// One group of enemies.
struct EnemySpawnInfo {
    std::string E_CharId;
    float E_Start = 0;  ///< Seconds before the first unit.
    float E_Interval = 0;
    int E_Count = 0;
    int E_Lv = 0;
    CharShieldType E_Shield{};
    int E_New = 0;  ///< 1 marks the enemy as new.
    int Slot = 0;   ///< From 1: the columns E1_ to E6_ that it was read from.
};

struct BossSpawnInfo {
    std::string Boss_CharId;  ///< "None" when there is no boss.
    float Boss_Move = 0;      ///< Seconds before it may move.
    int Boss_Lv = 0;
    float Boss_Scale = 0;
    CharShieldType BossCharShield{};
};

struct CampSpawnInfo {
    std::string Camp_CharId;
    int Camp_Lv = 0;
};

/// The columns that stages and waves share. Only waves spawn, and only stages pay.
struct Encounter {
    double EnemyRewardGold = 0;  ///< Paid for each coin.
    double BossRewardGold = 0;
    double CampRewardGold = 0;
    int MaxCapsuleCount = 0;
    std::vector<EnemySpawnInfo> EnemySpawnInfoList;  ///< The groups that are not "None", in order.
    velmora::BossSpawnInfo BossSpawnInfo{};
    velmora::CampSpawnInfo CampSpawnInfo{};
    float StageLength = 0;
    int E_HpAddBuff = 0;  ///< This and the rest are percents.
    int E_AtkAddBuff = 0;
    int Boss_HpAddBuff = 0;
    int Boss_AtkAddBuff = 0;
    int Camp_HpAddBuff = 0;
    int Camp_AtkAddBuff = 0;
};

struct StageInfo : Encounter {
    std::string StageId;
    int Chapter = 0;  ///< From 1 in each difficulty.
    velmora::DifficultyType DifficultyType{};
    int ChapterStageNum = 0;
    int StageNum = 0;
    RewardType SpRewardType{};  ///< The first-clear reward.
    std::string SpRewardValue;
    int SpRewardCount = 0;
    int StageTip = 0;
};

struct WaveInfo : Encounter {
    std::string WaveId;
    int StageNum = 0;
    int WaveNum = 0;  ///< No column fills it: waves are ordered by their rows.
};

struct ChapterRewardInfo {
    std::string ChapterRewardId;
    int Chapter = 0;
    int RewardSet = 0;
    velmora::DifficultyType DifficultyType{};
    int StarCount = 0;  ///< Stars needed in that chapter and difficulty.
    velmora::RewardType RewardType{};
    std::string RewardValue;
    int RewardCount = 0;
};

std::vector<StageInfo> ReadStageRows(const TableSheet& sheet);
std::vector<WaveInfo> ReadWaveRows(const TableSheet& sheet);
/// Each chapter of each difficulty has one star reward for each slot of its board.
std::vector<ChapterRewardInfo> ReadChapterRewardRows(const TableSheet& sheet);

/// The places of a chapter's star rewards, in file order: what its board shows, slot by slot.
std::vector<std::size_t> StarRewardRows(std::span<const ChapterRewardInfo> rewards, int chapter,
                                        DifficultyType difficulty);

}  // namespace velmora
