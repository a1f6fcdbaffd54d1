/*
 * Finds the enemy strength at which the team wins about half its battles, by raising a factor
 * after each win and lowering it after each loss. Each battle runs on scaled waves, and player and
 * waves are put back afterwards.
 */
#include "campaign/margin.h"

#include <cmath>

#include "player/game_data.h"
#include "tables/wave_table.h"

namespace velmora::campaign {
namespace {

/// A search in ever finer steps, which is not counted, comes before the battles that are.
constexpr std::array kSearchSteps{1.6, 1.6, 1.35, 1.25, 1.15};
constexpr double kStep = 1.08;

bool WinsAgainst(playtest::Driver& game, int stageNum, Skill skill, double factor) {
    std::vector<WaveInfo>& waves = WaveTable::instance->waveList;
    const std::vector<WaveInfo> shipped = waves;
    for (WaveInfo& wave : waves) {
        for (int* percent : {&wave.E_HpAddBuff, &wave.E_AtkAddBuff, &wave.Boss_HpAddBuff, &wave.Boss_AtkAddBuff,
                             &wave.Camp_HpAddBuff, &wave.Camp_AtkAddBuff}) {
            *percent = ToInt((100 + *percent) * factor) - 100;
        }
    }
    GameData& data = *GameData::instance;
    const auto player = std::pair(data.userInfo, data.charList);
    const bool isWin = PlayStage(game, stageNum, skill).isWin;
    std::tie(data.userInfo, data.charList) = player;
    waves = shipped;
    return isWin;
}

}  // namespace

double MeasureMargin(playtest::Driver& game, const std::vector<int>& stageNums, Skill skill) {
    double factor = 1, logSum = 0;
    const auto play = [&](int stageNum, double step) {
        factor *= WinsAgainst(game, stageNum, skill, factor) ? step : 1 / step;
    };
    for (std::size_t round = 0; round < kSearchSteps.size(); ++round) {
        // Spreads the five search rounds over the list: items 0, 2, 4, 6 and 8 of ten, or 0, 0, 1,
        // 1 and 2 of three.
        play(stageNums[round * stageNums.size() / kSearchSteps.size()], kSearchSteps[round]);
    }
    for (const int stageNum : stageNums) {
        play(stageNum, kStep);
        logSum += std::log(factor);
    }
    // A geometric mean, as the steps multiply. The list must not be empty.
    return std::exp(logSum / static_cast<double>(stageNums.size()));
}

}  // namespace velmora::campaign
