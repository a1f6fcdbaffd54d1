#include "tables/rows/stage_info.h"

#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

constexpr int kEnemyGroups = 6;

std::vector<EnemySpawnInfo> ReadEnemyGroups(const TableRow& row) {
    std::vector<EnemySpawnInfo> groups;
    for (int number = 1; number <= kEnemyGroups; ++number) {
        const TableRow group = row.Prefixed("E" + std::to_string(number) + "_");
        if (group["CharId"].IsNone()) continue;
        groups.push_back({
            .E_CharId = group["CharId"],
            .E_Start = group["Start"],
            .E_Interval = group["Interval"],
            .E_Count = group["Count"],
            .E_Lv = group["Lv"],
            .E_Shield = group["Shield"],
            .E_New = group["New"],
        });
    }
    return groups;
}

BossSpawnInfo ReadBoss(const TableRow& row) {
    return {
        .Boss_CharId = row["Boss_CharId"],
        .Boss_Move = row["Boss_Move"],
        .Boss_Lv = row["Boss_Lv"],
        .Boss_Scale = row["Boss_Scale"],
        .BossCharShield = row["BossCharShield"],
    };
}

Encounter ReadEncounter(const TableRow& row) {
    return {
        .EnemyRewardGold = row["EnemyRewardGold"],
        .BossRewardGold = row["BossRewardGold"],
        .CampRewardGold = row["CampRewardGold"],
        .MaxCapsuleCount = row["MaxCapsuleCount"],
        .EnemySpawnInfoList = ReadEnemyGroups(row),
        .BossSpawnInfo = ReadBoss(row),
        .CampSpawnInfo = {.Camp_CharId = row["Camp_CharId"], .Camp_Lv = row["Camp_Lv"]},
        .StageLength = row["StageLength"],
        .E_HpAddBuff = row["E_HpAddBuff"],
        .E_AtkAddBuff = row["E_AtkAddBuff"],
        .Boss_HpAddBuff = row["Boss_HpAddBuff"],
        .Boss_AtkAddBuff = row["Boss_AtkAddBuff"],
        .Camp_HpAddBuff = row["Camp_HpAddBuff"],
        .Camp_AtkAddBuff = row["Camp_AtkAddBuff"],
    };
}

StageInfo ReadStage(const TableRow& row) {
    StageInfo info{ReadEncounter(row)};
    row["StageId"].Store(info.StageId);
    row["Chapter"].Store(info.Chapter);
    row["DifficultyType"].Store(info.DifficultyType);
    row["ChapterStageNum"].Store(info.ChapterStageNum);
    row["StageNum"].Store(info.StageNum);
    row["SpRewardType"].Store(info.SpRewardType);
    row["SpRewardValue"].Store(info.SpRewardValue);
    row["SpRewardCount"].Store(info.SpRewardCount);
    row["StageTip"].Store(info.StageTip);
    return info;
}

WaveInfo ReadWave(const TableRow& row) {
    WaveInfo info{ReadEncounter(row)};
    row["WaveId"].Store(info.WaveId);
    row["StageNum"].Store(info.StageNum);
    return info;
}

ChapterRewardInfo ReadChapterReward(const TableRow& row) {
    return {
        .ChapterRewardId = row["ChapterRewardId"],
        .Chapter = row["Chapter"],
        .RewardSet = row["RewardSet"],
        .DifficultyType = row["DifficultyType"],
        .StarCount = row["StarCount"],
        .RewardType = row["RewardType"],
        .RewardValue = row["RewardValue"],
        .RewardCount = row["RewardCount"],
    };
}

}  // namespace

std::vector<StageInfo> ReadStageRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadStage);
}

std::vector<WaveInfo> ReadWaveRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadWave);
}

std::vector<ChapterRewardInfo> ReadChapterRewardRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadChapterReward, "ChapterRewardId");
}

}  // namespace velmora
