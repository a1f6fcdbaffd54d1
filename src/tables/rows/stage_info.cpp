/*
 * Reads the stages, the waves and the star rewards of chapters. Stages and waves share one reader
 * for the encounter, meaning its golds, enemy groups, boss, camp and buffs, and each adds its own
 * columns on top. Reward cells go through the shared reward rules, where the type is settled
 * before the value is read. Star rewards get one more pass over the finished list, since only the
 * whole table tells whether each chapter's board is full.
 */
#include "tables/rows/stage_info.h"

#include <fmt/format.h>

#include <span>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/reward_rules.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kEnemyGroups = 6;

// What the battle can take of a stage or a wave, with room to spare: ten chapters of twenty stages in each difficulty,
// five lanes, and golds that the best-stage scale of the shops multiplies without passing 32 bits. That scale is the
// enemy gold of the best stage as a whole number, so it is at least 1, or the shops pay nothing. A stage with a tip
// has StageTip 1, and the screens would show no tip for any other number.
constexpr ColumnRange kEncounterRanges[] = {
    {"Chapter", 1, kChaptersPerDifficulty},
    {"ChapterStageNum", 1, kStagesPerChapter},
    {"StageNum", 1, 10'000},
    {"EnemyRewardGold", 1, 100'000},
    {"*RewardGold", 0, 100'000},
    {"MaxCapsuleCount", 0, 100},
    {"SpRewardCount", 0, 1'000},
    {"StageTip", 0, 1},
    {"StageLength", 144, 10'000},
    {"*AddBuff", 0, 1'000'000},
    {"Boss_Move", 0, 3'600},
    {"*_Lv", 0, 10'000},
    {"Boss_Scale", 0, 10},
    {"E*_Start", 0, 3'600},
    {"E*_Interval", 0, 3'600},
    {"E*_Count", 0, 1'000},
    {"E*_New", 0, 1},
};

// With the twenty stages of a chapter, StarCount may go up to 3 * 20 = 60.
constexpr ColumnRange kChapterRewardRanges[] = {
    {"Chapter", 1, kChaptersPerDifficulty},
    {"RewardSet", 0, 1'000},
    {"StarCount", 0, 3 * kStagesPerChapter},
    {"RewardCount", 0, 1'000},
};

/// "None" means that there is no such fighter.
std::string ReadFighter(const TableCell& cell) {
    return cell.IsNone() ? cell.As<std::string>() : cell.Names(Referent::Character);
}

std::vector<EnemySpawnInfo> ReadEnemyGroups(const TableRow& row) {
    std::vector<EnemySpawnInfo> groups;
    // Groups 1 and 4 filled give a list of two, whose Slot is 1 and 4, so a group can still be
    // traced to its columns.
    for (int number = 1; number <= kEnemyGroups; ++number) {
        // The view puts the prefix before each name, so "CharId" of group 2 reads the column
        // E2_CharId.
        const TableRow group = row.Prefixed("E" + std::to_string(number) + "_");
        if (group["CharId"].IsNone()) continue;
        groups.push_back({
            .E_CharId = group["CharId"].Names(Referent::Character),
            .E_Start = group["Start"],
            .E_Interval = group["Interval"],
            .E_Count = group["Count"],
            .E_Lv = group["Lv"],
            .E_Shield = group["Shield"],
            .E_New = group["New"],
            .Slot = number,
        });
    }
    return groups;
}

// Unlike an empty enemy group, a missing boss is not left out: the record is still filled, with
// "None" as its id.
BossSpawnInfo ReadBoss(const TableRow& row) {
    return {
        .Boss_CharId = ReadFighter(row["Boss_CharId"]),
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
        .CampSpawnInfo = {.Camp_CharId = ReadFighter(row["Camp_CharId"]), .Camp_Lv = row["Camp_Lv"]},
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
    // The encounter becomes the base part of the record; the columns that only a stage has are
    // stored after it.
    StageInfo info{ReadEncounter(row)};
    row["StageId"].Store(info.StageId);
    row["Chapter"].Store(info.Chapter);
    row["DifficultyType"].Store(info.DifficultyType);
    row["ChapterStageNum"].Store(info.ChapterStageNum);
    row["StageNum"].Store(info.StageNum);
    // The prefixed view lets the shared check, which asks for "RewardType" and "RewardCount", read
    // SpRewardType and SpRewardCount. None is allowed, as a stage may have no reward for its first
    // clear.
    info.SpRewardType = ReadGrantedType(row.Prefixed("Sp"), kGrantedRewards,
                                        "the types of reward that a first clear brings", EmptySlot::Allowed);
    const TableCell value = row["SpRewardValue"], count = row["SpRewardCount"];
    // An empty reward must hold 0 in both cells. This comes before ReadRewardValue, which knows
    // the type but does not look at the count.
    RequireEmptySlotHoldsNothing(row["SpRewardType"], {value, count});
    info.SpRewardValue = ReadRewardValue(value, info.SpRewardType);
    count.Store(info.SpRewardCount);
    row["StageTip"].Store(info.StageTip);
    return info;
}

WaveInfo ReadWave(const TableRow& row) {
    WaveInfo info{ReadEncounter(row)};
    row["WaveId"].Store(info.WaveId);
    row["StageNum"].Store(info.StageNum);
    // A wave is tied to its stage by number, not by StageId, which is why ReadStageRows names
    // StageNum as an id column too.
    row["StageNum"].Refers(Referent::Stage, std::to_string(info.StageNum));
    return info;
}

ChapterRewardInfo ReadChapterReward(const TableRow& row) {
    ChapterRewardInfo info{
        .ChapterRewardId = row["ChapterRewardId"],
        .Chapter = row["Chapter"],
        .RewardSet = row["RewardSet"],
        .DifficultyType = row["DifficultyType"],
        .StarCount = row["StarCount"],
        .RewardType = ReadGrantedType(row, kGrantedRewards, "the types of reward that a star reward brings"),
        .RewardCount = row["RewardCount"],
    };
    // RequireFullBoards walks only these difficulties, so a row of any other would go unnoticed
    // there.
    RequireHandled<DifficultyType>(row["DifficultyType"], info.DifficultyType, kStageDifficulties,
                                   "the difficulties of the stage select");
    // Read after the record is built, because the type chooses between a hero's id and an amount.
    info.RewardValue = ReadRewardValue(row["RewardValue"], info.RewardType);
    return info;
}

/// Fails a chapter of a difficulty whose star rewards do not fill the slots of its board, one each.
void RequireFullBoards(const TableSheet& sheet, std::span<const ChapterRewardInfo> rewards) {
    // StarRewardRows returns places in `rewards`, and they are used below as indexes into `lines`.
    // Both must therefore keep the same rows in the same order.
    const std::vector<TableRow> lines = sheet.Rows();
    for (const DifficultyType difficulty : kStageDifficulties) {
        for (int chapter = 1; chapter <= kChaptersPerDifficulty; ++chapter) {
            const std::vector<std::size_t> board = StarRewardRows(rewards, chapter, difficulty);
            if (board.size() == kStarRewardSlots) continue;
            const std::string whose = fmt::format("chapter {} of {}", chapter, EnumName(difficulty));
            const std::string slots =
                fmt::format("the stage select shows {}, one in each slot of its board", kStarRewardSlots);
            // With no row to point at, the failure goes to the sheet. The code below counts on
            // this call not returning, since back() of an empty board is undefined.
            if (board.empty()) sheet.FailAfterRows(fmt::format("{} has no star reward, and {}", whose, slots));
            // Too few rewards are reported on the last one that the chapter has, next to where the
            // others would be added.
            if (board.size() < kStarRewardSlots) {
                lines[board.back()]["Chapter"].FailHere(
                    fmt::format("{} has {} star rewards, and {}", whose, board.size(), slots));
            }
            // The size is neither equal to nor below the number of slots here, so this index
            // exists: it is the first reward beyond the board.
            lines[board[kStarRewardSlots]]["Chapter"].FailHere(
                fmt::format("{} already has {} star rewards, up to row {}, and {}: one more is never shown", whose,
                            kStarRewardSlots, lines[board[kStarRewardSlots - 1]].Line() + 1, slots));
        }
    }
}

}  // namespace

std::vector<StageInfo> ReadStageRows(const TableSheet& sheet) {
    sheet.Bound(kEncounterRanges);
    return sheet.MapRows(ReadStage, "StageId", "StageNum");
}

std::vector<WaveInfo> ReadWaveRows(const TableSheet& sheet) {
    sheet.Bound(kEncounterRanges);
    return sheet.MapRows(ReadWave, "WaveId");
}

std::vector<ChapterRewardInfo> ReadChapterRewardRows(const TableSheet& sheet) {
    sheet.Bound(kChapterRewardRanges);
    std::vector<ChapterRewardInfo> rewards = sheet.MapRows(ReadChapterReward, "ChapterRewardId");
    // Runs once all rows are read, as a board may be spread over rows that do not stand together.
    RequireFullBoards(sheet, rewards);
    return rewards;
}

// Returns indexes into `rewards`, not copies, in rising order. RequireFullBoards relies on that
// order to tell the last reward that fits from the first that does not. A chapter without rewards
// gives an empty list.
std::vector<std::size_t> StarRewardRows(std::span<const ChapterRewardInfo> rewards, int chapter,
                                        DifficultyType difficulty) {
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < rewards.size(); ++place) {
        if (rewards[place].Chapter == chapter && rewards[place].DifficultyType == difficulty) places.push_back(place);
    }
    return places;
}

}  // namespace velmora
