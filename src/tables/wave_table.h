// The waves of every stage. A stage's waves are fought in the order of their rows.
#pragma once

#include "tables/rows/stage_info.h"
#include "tables/table.h"

namespace velmora {

class WaveTable : public Table<WaveTable> {
public:
    WaveTable();

    std::vector<WaveInfo> waveList;

    std::vector<WaveInfo> GetWaveInfoListByStage(int stageNum) const;
    /// The last row that matches, or an empty record. WaveNum is 0 in every row.
    WaveInfo GetWaveInfo(int stageNum, int waveNum) const;

private:
    void Read(const TableSheet& sheet) override;
};

}  // namespace velmora
