// The log of a run, summed up chapter by chapter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "campaign/battle_player.h"

namespace velmora::campaign {

/// What it took to get past one stage.
struct StageLog {
    int stageNum = 0;
    /// Lost attempts, and earlier stages played again for their gold.
    int losses = 0, replays = 0;
    /// The last attempt.
    BattleResult result;
    std::optional<double> margin;

    int ExtraBattles() const { return losses + replays; }
};

class Report {
public:
    /// A verbose one prints every stage.
    explicit Report(bool isVerbose);

    void Add(const StageLog& stage);
    /// Prints a row for the stages added since the last one, with the player as it now stands.
    void EndChapter(int day, std::optional<double> margin = {});
    const std::vector<StageLog>& Stages() const { return _stages; }

private:
    bool _isVerbose;
    std::vector<StageLog> _stages;
    std::size_t _chapterStart = 0;
};

/// Like "Hard 3-12".
std::string StageName(int stageNum);
double MedianSeconds(std::vector<StageLog> stages);

}  // namespace velmora::campaign
