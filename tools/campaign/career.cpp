/*
 * Plays the campaign's stages in order as one player whose gold, gems and heroes carry over, and
 * judges the result against goals for balance. Before each battle the player tidies up in the
 * lobby, and the game's clock is moved on by days as battles add up. A stage is fought until it is
 * won or patience runs out, and a stage that stays unwon ends the career. The logs feed both the
 * report and the list of missed goals.
 */
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "campaign/collecting.h"
#include "campaign/margin.h"
#include "campaign/report.h"
#include "campaign/runs.h"
#include "campaign/spending.h"
#include "lobby/stage_rules.h"
#include "player/game_data.h"
#include "player/new_player.h"
#include "playtest/driver.h"
#include "tables/stage_table.h"

namespace velmora::campaign {
namespace {

/// About three quarters of an hour of play.
constexpr int kBattlesPerDay = 20;
// So a loss leads to two easier battles, for their rewards, before the next try.
constexpr int kReplaysAfterLoss = 2;
/// The run gives up after so many extra battles for one stage.
constexpr int kPatience = 150;
constexpr int kStagesForMargin = 10, kTriesForMargin = 3;

constexpr int kMostExtraBattlesOnEasy = 10;
constexpr double kShortestUsualBattle = 60, kLongestUsualBattle = 180;
// Leaves a factor of a hundred before an int overflows: the bound is 21,474,836 for 32 bits.
constexpr int kLargestBalance = std::numeric_limits<int>::max() / 100;

class Career {
public:
    Career(playtest::Driver& game, Skill skill) : _game(game), _skill(skill), _firstMorning(game.Now()) {}

    // Battles 0 to 19 give day 1, and the 20th begins day 2.
    int Day() const { return _battles / kBattlesPerDay + 1; }
    int PeakBalance() const { return _peakBalance; }

    StageLog Conquer(int stageNum) {
        StageLog log{.stageNum = stageNum};
        // The log keeps the latest battle against the stage itself; the results of replays are
        // dropped.
        while (!(log.result = Fight(stageNum)).isWin && log.ExtraBattles() < kPatience) {
            ++log.losses;
            // Stage 1 has nothing before it to replay, so it is simply tried again.
            for (int replay = 0; replay < kReplaysAfterLoss && stageNum > 1; ++replay, ++log.replays) {
                Fight(StageToReplay(stageNum));
            }
        }
        return log;
    }

private:
    /// Goes round the stages just before the one that it is stuck on.
    int StageToReplay(int stageNum) const {
        constexpr int kRecentStages = 5;
        // Stuck on stage 12 after 23 battles, it replays 12 - 1 - 3 = 8; the range is 7 to 11.
        // Near the start the result is held at 1.
        return std::max(stageNum - 1 - _battles % kRecentStages, 1);
    }

    BattleResult Fight(int stageNum) {
        // The game notices a new day on the way back from a battle.
        if (_battles % kBattlesPerDay == 0) CollectDailies();
        VisitLobby();
        // The clock moves just before the day's last battle, so that the way back from it finds
        // the new day. The target is counted from the first morning, so the time spent in battles
        // does not add up to a drift.
        if (++_battles % kBattlesPerDay == 0) {
            _game.MoveClock((_firstMorning.AddDays(Day() - 1) - _game.Now()).TotalSeconds());
        }
        return PlayStage(_game, stageNum, _skill);
    }

    // Rewards come first, so that the peak is taken when the purse is fullest, before anything is
    // spent. AscendTeam returns the gems that the chests must leave.
    void VisitLobby() {
        CollectRewards();
        const GameData& data = *GameData::instance;
        _peakBalance = std::max({_peakBalance, data.userInfo.Gold, data.GetTotalCash()});
        OpenChests(AscendTeam());
        ChooseTeam();
        SpendGold();
    }

    playtest::Driver& _game;
    Skill _skill;
    DateTime _firstMorning;
    int _battles = 0;
    int _peakBalance = 0;
};

double RecentMargin(playtest::Driver& game, int lastStage, Skill skill) {
    std::vector<int> stageNums(std::min(kStagesForMargin, lastStage));
    // Filled from the back, so the latest stage comes first: 30, 29, down to 21 for stage 30, and
    // 4, 3, 2, 1 for stage 4.
    std::iota(stageNums.rbegin(), stageNums.rend(), lastStage + 1 - std::ssize(stageNums));
    return MeasureMargin(game, stageNums, skill);
}

void CheckStage(const StageLog& log, MissedGoals& missed) {
    const bool isEasy = log.stageNum < kFirstHardStage;
    // In the first chapter each stage must fall at the first try. From kFirstHardStage on, extra
    // battles are no miss.
    const int allowed = log.stageNum <= StageTable::kStagesPerChapter ? 0 : kMostExtraBattlesOnEasy;
    if (!log.result.isWin) {
        missed.push_back(StageName(log.stageNum) + " was never won");
    } else if (isEasy && log.ExtraBattles() > allowed) {
        missed.push_back(fmt::format("{} took {} extra battles", StageName(log.stageNum), log.ExtraBattles()));
    }
}

}  // namespace

MissedGoals PlayCareer(playtest::Driver& game, const RunOptions& options) {
    Career career(game, options.skill);
    Report report(options.isVerbose);
    MissedGoals missed;
    for (int stageNum = 1; stageNum <= options.to; ++stageNum) {
        StageLog log = career.Conquer(stageNum);
        if (options.withMargins && options.isVerbose) {
            // The same stage three times over; the parentheses make it a count and a value.
            log.margin = MeasureMargin(game, std::vector(kTriesForMargin, stageNum), options.skill);
        }
        report.Add(log);
        CheckStage(log, missed);
        // A lost stage also closes its chapter, so the unfinished chapter still gets its row.
        const bool isLast = stageNum == options.to || !log.result.isWin;
        if (isLast || stageNum % StageTable::kStagesPerChapter == 0) {
            report.EndChapter(career.Day(), options.withMargins
                                                ? std::optional(RecentMargin(game, stageNum, options.skill))
                                                : std::nullopt);
        }
        if (isLast) break;
    }

    // Each stage counts once, with its last battle.
    const double median = MedianSeconds(report.Stages());
    fmt::print("The median battle took {:.0f} s. The largest balance was {}.\n", median, career.PeakBalance());
    if (median < kShortestUsualBattle || median > kLongestUsualBattle) {
        missed.push_back("the usual battle does not take one to three minutes");
    }
    if (career.PeakBalance() > kLargestBalance) missed.push_back("a balance comes near the limit of 32 bits");
    return missed;
}

}  // namespace velmora::campaign
