// The stage, wave and chapter reward tables.
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "tables/chapter_reward_table.h"
#include "tables/stage_table.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

// Matches a row by chapter and difficulty together. The call operator is generic, so it fits any
// row type that has both fields.
struct InChapter {
    int chapter;
    DifficultyType difficulty;

    bool operator()(const auto& row) const { return row.Chapter == chapter && row.DifficultyType == difficulty; }
};

// Returns the first match, as a pointer into the given list; it goes stale when that list is
// filled again.
const StageInfo* FindStage(const std::vector<StageInfo>& stages, InChapter inChapter, int place) {
    for (const StageInfo& stage : stages) {
        if (inChapter(stage) && stage.ChapterStageNum == place) return &stage;
    }
    return nullptr;
}

}  // namespace

using namespace ListHelper;

StageTable::StageTable() : Table(MyStrings::StageTableFileName, Readiness::Reported) {}

void StageTable::Read(const TableSheet& sheet) {
    tableList = ReadStageRows(sheet);
}

// The number is used as a position, not searched for: stage 1 is row 0. The rows must therefore
// run in StageNum order without gaps. Numbers below 1 or beyond the last row throw, where other
// lookups here return an empty record.
const StageInfo& StageTable::GetStageInfoSimple(int stageNum) const {
    if (stageNum < 1 || stageNum > std::ssize(tableList)) throw Error("There is no stage " + std::to_string(stageNum));
    return tableList[stageNum - 1];
}

std::vector<StageInfo> StageTable::GetChapterStageList(int chapter, DifficultyType difficulty) const {
    return Where(tableList, InChapter{chapter, difficulty});
}

StageInfo StageTable::GetStageInfoChapterFirst(int chapter, DifficultyType difficulty) const {
    return OrEmpty(FindStage(tableList, {chapter, difficulty}, 1));
}

// Gives -1 unless the chapter has a row at place kStagesPerChapter, even if it has earlier stages.
int StageTable::GetChapterLastStageNum(int chapter, DifficultyType difficulty) const {
    const StageInfo* last = FindStage(tableList, {chapter, difficulty}, kStagesPerChapter);
    return last ? last->StageNum : -1;
}

// Trusts the sheet to end with the highest chapter. An empty table asks for stage 0 and so throws.
int StageTable::GetMaxChapter() const {
    return GetStageInfoSimple(static_cast<int>(tableList.size())).Chapter;
}

// Difficulty is not compared, so the closing stage of the last chapter counts in whichever
// difficulty it belongs to.
bool StageTable::IsLastStage(int stageNum) const {
    const StageInfo& stage = GetStageInfoSimple(stageNum);
    return stage.Chapter == kLastChapter && stage.ChapterStageNum == kStagesPerChapter;
}

WaveTable::WaveTable() : Table(MyStrings::WaveTableFileName, Readiness::Reported) {}

void WaveTable::Read(const TableSheet& sheet) {
    waveList = ReadWaveRows(sheet);
}

std::vector<WaveInfo> WaveTable::GetWaveInfoListByStage(int stageNum) const {
    return Where(waveList, [&](const WaveInfo& wave) { return wave.StageNum == stageNum; });
}

WaveInfo WaveTable::GetWaveInfo(int stageNum, int waveNum) const {
    // Searches from the back, so when two rows share a stage and a wave number, the lower one in
    // the sheet wins.
    const auto last = std::find_if(waveList.rbegin(), waveList.rend(), [&](const WaveInfo& wave) {
        return wave.StageNum == stageNum && wave.WaveNum == waveNum;
    });
    return last == waveList.rend() ? WaveInfo{} : *last;
}

ChapterRewardTable::ChapterRewardTable() : Table(MyStrings::ChapterRewardTableFileName) {}

void ChapterRewardTable::Read(const TableSheet& sheet) {
    chapterRewardList = ReadChapterRewardRows(sheet);
}

std::vector<ChapterRewardInfo> ChapterRewardTable::GetChapterRewardInfoByChapter(int chapter,
                                                                                 DifficultyType difficulty) const {
    std::vector<ChapterRewardInfo> rewards;
    // StarRewardRows yields positions in the list rather than rows, so each one is copied out
    // here, in the order given.
    for (const std::size_t place : StarRewardRows(chapterRewardList, chapter, difficulty)) {
        rewards.push_back(chapterRewardList[place]);
    }
    return rewards;
}

}  // namespace velmora
