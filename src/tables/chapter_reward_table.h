// The rewards for the stars of each chapter and difficulty.
#pragma once

#include "tables/rows/stage_info.h"
#include "tables/table.h"

namespace velmora {

class ChapterRewardTable : public Table<ChapterRewardTable> {
public:
    ChapterRewardTable();

    std::vector<ChapterRewardInfo> chapterRewardList;

    std::vector<ChapterRewardInfo> GetChapterRewardInfoByChapter(int chapter, DifficultyType difficulty) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
