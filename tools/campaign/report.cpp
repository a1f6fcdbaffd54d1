/*
 * Prints a career as a table with one row per chapter and, if verbose, a line per stage. Stage
 * logs pile up in one list, and a start index marks where the current chapter begins, so a chapter
 * must have at least one log before it is ended. Team power and front deck are read from the live
 * game at the time of printing, so the calls have to follow the play.
 */
#include "campaign/report.h"

#include <fmt/format.h>

#include <algorithm>

#include "campaign/spending.h"
#include "core/my_strings.h"
#include "heroes/char_setting_manager.h"
#include "player/game_data.h"
#include "tables/stage_table.h"

namespace velmora::campaign {
namespace {

// Headings and rows share this format, which keeps them aligned. A new column needs a cell in both
// calls. As the format is passed at run time, a missing cell throws there and does not fail to
// compile.
constexpr std::string_view kRow = "{:8}{:>4}{:>5}{:>5}{:>8}{:>6}{:>13}{:>6}{:>6}{:>7}{:>8}{:>7}  {}\n";

template <class... Cells>
void PrintRow(const Cells&... cells) {
    fmt::print(fmt::runtime(kRow), cells...);
    std::fflush(stdout);
}

/// Like "squire 40+6**": the level, the enhancement, and a star for evolving and for each transcendence.
std::string DescribeFrontDeck() {
    std::string text;
    for (const std::string& objectId : GameData::instance->userInfo.Team1) {
        // Empty slots of the team are skipped, and so are heroes outside the front deck.
        if (objectId == MyStrings::Blank || !IsInFrontDeck(objectId)) continue;
        const GD_Char hero = GameData::instance->GetGDCharFromObjectId(objectId);
        text += fmt::format("{}{} {}+{}{}", text.empty() ? "" : ", ", objectId, hero.Level, hero.Enhance,
                            std::string(hero.IsEvolve + hero.Transcend, '*'));
    }
    return text;
}

double Seconds(const StageLog& stage) {
    return stage.result.seconds;
}

}  // namespace

std::string StageName(int stageNum) {
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(stageNum);
    return fmt::format("{} {}-{}", EnumName(stage.DifficultyType), stage.Chapter, stage.ChapterStageNum);
}

// Takes a copy, so sorting leaves the caller's order alone. Four stages give the third shortest,
// and an empty list throws.
double MedianSeconds(std::vector<StageLog> stages) {
    std::ranges::sort(stages, {}, Seconds);
    return Seconds(stages.at(stages.size() / 2));
}

Report::Report(bool isVerbose) : _isVerbose(isVerbose) {
    PrintRow("chapter", "day", "won", "lost", "replays", "worst", "seconds", "stars", "close", "margin", "power",
             "gold", "front deck");
}

void Report::Add(const StageLog& stage) {
    // Stored even when nothing is printed, because EndChapter and the final median need it.
    _stages.push_back(stage);
    if (!_isVerbose) return;
    const BattleResult& result = stage.result;
    fmt::print("  {:11}{} in {:3.0f} s, camp {:3.0f}%, {} extra battles, power {}{}\n", StageName(stage.stageNum),
               result.isWin ? "won " : "lost", result.seconds, result.campHealth * 100, stage.ExtraBattles(),
               CharSettingManager::GetTeamPower(), stage.margin ? fmt::format(", margin {:.2f}", *stage.margin) : "");
}

void Report::EndChapter(int day, std::optional<double> margin) {
    constexpr double kCloseCall = 0.9;
    // Takes the old start and sets the new one in a single step: with 30 logs and a start of 20,
    // it copies logs 20 to 29 and the next chapter starts at 30.
    const std::vector stages(_stages.begin() + std::exchange(_chapterStart, _stages.size()), _stages.end());
    int won = 0, lost = 0, replays = 0, worst = 0, stars = 0, close = 0;
    // Wide enough to add up many int amounts without overflow.
    std::int64_t gold = 0;
    for (const StageLog& stage : stages) {
        won += stage.result.isWin;
        lost += stage.losses;
        replays += stage.replays;
        worst = std::max(worst, stage.ExtraBattles());
        stars += stage.result.stars;
        // A close call is a win in which the camp fell below 90% of its health at some time.
        close += stage.result.isWin && stage.result.campHealth < kCloseCall;
        gold += stage.result.gold;
    }
    const auto [shortest, longest] = std::ranges::minmax(stages, {}, Seconds);
    const std::string name = StageName(stages.back().stageNum);
    // The name is cut at its first hyphen, so one that ends in 3-10 ends in 3. Gold is the average
    // per stage, rounded down to a whole number.
    PrintRow(name.substr(0, name.find('-')), day, won, lost, replays, worst,
             fmt::format("{:.0f}/{:.0f}/{:.0f}", Seconds(shortest), MedianSeconds(stages), Seconds(longest)), stars,
             close, margin ? fmt::format("{:.2f}", *margin) : "-", CharSettingManager::GetTeamPower(),
             gold / std::ssize(stages), DescribeFrontDeck());
}

}  // namespace velmora::campaign
