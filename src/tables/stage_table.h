// The stages of the campaign. Stage number n is row n - 1, and a number outside the rows throws.
#pragma once

#include "tables/rows/stage_info.h"
#include "tables/table.h"

namespace velmora {

class StageTable : public Table<StageTable> {
public:
    StageTable();

    static constexpr int kStagesPerChapter = velmora::kStagesPerChapter;
    static constexpr int kLastChapter = kChaptersPerDifficulty;

    std::vector<StageInfo> tableList;

    const StageInfo& GetStageInfoSimple(int stageNum) const;
    StageInfo GetStageInfo(int stageNum) const { return GetStageInfoSimple(stageNum); }
    std::vector<StageInfo> GetChapterStageList(int chapter, DifficultyType difficulty) const;
    /// An empty record when the chapter has no first stage.
    StageInfo GetStageInfoChapterFirst(int chapter, DifficultyType difficulty) const;
    /// -1 when the chapter has no twentieth stage.
    int GetChapterLastStageNum(int chapter, DifficultyType difficulty) const;
    int GetMaxChapter() const;
    /// True for the last stage of each difficulty.
    bool IsLastStage(int stageNum) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
