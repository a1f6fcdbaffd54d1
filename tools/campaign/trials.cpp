// The runs with a team that is handed to the player, on stages that are opened for it.
#include <fmt/format.h>

#include <algorithm>

#include "app/game_master.h"
#include "campaign/margin.h"
#include "campaign/report.h"
#include "campaign/runs.h"
#include "core/my_strings.h"
#include "heroes/hero_records.h"
#include "player/game_data.h"
#include "player/new_player.h"
#include "playtest/driver.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora::campaign {
namespace {

// Three full chapters and one stage more, which is the first stage of chapter 4.
constexpr int kFirstStageBeyondStarters = 3 * StageTable::kStagesPerChapter + 1;
constexpr int kTriesOfCappedTeam = 3;
constexpr std::array kCappedTeam{"E_ironfan", "phoenix", "bluelion", "cheondung",
                                 "gongmiin",  "eggfry",  "poko",     "E_appletree"};
/// Of the lowest grade, so that the hero between them matters.
constexpr const char *kCompanionInFront = "squire", *kCompanionBehind = "ranger";

// Stage numbers run on from one difficulty to the next, so the last stage of Easy is the one
// before the first of Hard. This overwrites the player's own progress.
void OpenAllStages() {
    GD_UserInfo& profile = GameData::instance->userInfo;
    profile.BestStage_Easy = kFirstHardStage - 1;
    profile.BestStage_Hard = kFirstHellStage - 1;
    profile.BestStage_Hell = CommonTable::instance->MaxStage;
}

// Writes the ids straight into the team, without the roster screen. There must be no more of them
// than the team has slots, because the copy does not make it grow.
void Field(std::span<const char* const> heroes) {
    std::vector<std::string>& team = GameData::instance->userInfo.Team1;
    // Slots past the given heroes are blanked, so nobody from the former team fights along.
    std::ranges::fill(team, MyStrings::Blank);
    std::ranges::copy(heroes, team.begin());
    // Runs after the team is written, because setting Team1 directly does not by itself refresh
    // the allies' buffs.
    GameMaster::instance->UpdateAllyBuffInfoList();
}

/// Every hero at that level, with the same share of its enhancements, and ascended as far as those allow.
void GiveAllHeroes(int level) {
    GameData& data = *GameData::instance;
    // The heroes that the player had are gone after this.
    data.charList.clear();
    for (const CharInfo& row : CharTable::instance->Heroes()) {
        const GradeRules rules = RulesOfGrade(row.Grade);
        const int plenty = std::numeric_limits<int>::max();
        GD_Char hero = MakeHero(row, 0, false);
        // Multiplying before dividing keeps the share in whole numbers: with 10 enhancements at
        // most and a top level of 100, level 50 gives 5, while 50 / 100 alone would give 0.
        hero.Enhance = rules.MaxEnhance() * level / rules.EvolvedMaxLevel(rules.MaxTranscend());
        if (rules.Evolve(hero, plenty).IsAllowed()) hero = Evolved(hero);
        while (rules.Transcend(hero, plenty).IsAllowed()) ++hero.Transcend;
        // The level is set last, because the cap rises with evolving and transcending.
        hero.Level = std::min(level, rules.MaxLevel(hero));
        data.charList.push_back(hero);
    }
}

int TopLevel() {
    return std::ranges::min(CommonTable::instance->TranscendMaxLvGrade3);
}

// Plays the stages from `from` to `to` and logs them. The step must be positive for the loop to
// end.
std::vector<StageLog> TryStages(playtest::Driver& game, const RunOptions& options, int tries) {
    OpenAllStages();
    Report report(options.isVerbose);
    for (int stageNum = options.from; stageNum <= options.to; stageNum += options.step) {
        StageLog log{.stageNum = stageNum};
        // Stops at the first win or after `tries` losses. With 3 tries, two losses and then a win
        // leave losses at 2 and the result won.
        while (!log.result.isWin && log.losses < tries) {
            log.result = PlayStage(game, stageNum, options.skill);
            log.losses += !log.result.isWin;
        }
        report.Add(log);
        // Stage numbers start at 1, so without the subtraction the last stage of a chapter would
        // count to the next one.
        const auto chapterOf = [](int number) { return (number - 1) / StageTable::kStagesPerChapter; };
        const int next = stageNum + options.step;
        // Looks at the next stage that will really be played, so a step that jumps over the border
        // still closes the chapter, and the last stage closes its own.
        if (next > options.to || chapterOf(next) != chapterOf(stageNum)) report.EndChapter(1);
    }
    return report.Stages();
}

}  // namespace

MissedGoals TryStartingTeam(playtest::Driver& game, const RunOptions& options) {
    MissedGoals missed;
    // One try for each stage, with the team as the player has it. Losses are not reported, and
    // neither are wins in the first three chapters.
    for (const StageLog& log : TryStages(game, options, 1)) {
        if (log.result.isWin && log.stageNum >= kFirstStageBeyondStarters) {
            missed.push_back("the starting team won " + StageName(log.stageNum));
        }
    }
    return missed;
}

// The team is fielded last, after its heroes exist and the research is given, so that the buffs
// are worked out from both.
void HandCappedTeam() {
    GiveAllHeroes(TopLevel());
    playtest::GiveResearch(*GameData::instance, 100);
    Field(kCappedTeam);
}

MissedGoals TryCappedTeam(playtest::Driver& game, const RunOptions& options) {
    HandCappedTeam();
    MissedGoals missed;
    for (const StageLog& log : TryStages(game, options, kTriesOfCappedTeam)) {
        // Only a stage lost on all its tries counts as missed, since TryStages stops at a win.
        if (!log.result.isWin) missed.push_back("the capped team lost " + StageName(log.stageNum));
    }
    return missed;
}

// Only prints a table, so the list of missed goals is always empty. The player keeps the opened
// stages, the new heroes and the last team.
MissedGoals CompareHeroes(playtest::Driver& game, const RunOptions& options, int level) {
    OpenAllStages();
    GiveAllHeroes(level);
    std::vector<int> stageNums;
    for (int stageNum = options.from; stageNum <= options.to; stageNum += options.step) stageNums.push_back(stageNum);

    fmt::print("{:14}{:>6} {:10}{:>5}{:>7}\n", "hero", "grade", "class", "mana", "margin");
    for (const CharInfo& row : CharTable::instance->Heroes()) {
        Field(std::array{kCompanionInFront, row.CharId.c_str(), kCompanionBehind});
        fmt::print("{:14}{:6} {:10}{:5}{:7.2f}\n", row.CharId, row.Grade, EnumName(row.CharType), row.MP,
                   MeasureMargin(game, stageNums, options.skill));
        // Each row takes a series of battles to measure, so it is shown as soon as it is ready.
        std::fflush(stdout);
    }
    return {};
}

}  // namespace velmora::campaign
