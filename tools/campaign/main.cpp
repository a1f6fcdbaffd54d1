/*
 * Reads the command line, starts the game on a scratch data folder and hands it to one of the
 * runs. Each run returns the goals that it missed; these are printed and decide the exit code.
 * Options are bound to variables first and turned into enums and a seed later, when the program's
 * body runs.
 */
#include <csignal>

#include "app/command_line.h"
#include "campaign/runs.h"
#include "playtest/driver.h"
#include "playtest/scratch_folder.h"

namespace velmora::campaign {
namespace {

// These names are also the words that the command line accepts, through ParseEnum.
VELMORA_ENUM(Run, career, starters, capped, heroes, pvp);

constexpr int kLastStage = 600;

/// After a career to that stage, or with the capped team; a new player at stage 0.
struct PvPTeam {
    int afterStage = 0;
    bool isCapped = false;
};

// The capped team takes precedence if both a stage and the cap are given. Goals missed in the
// career beforehand are dropped, as this run is judged by its PvP battles alone.
MissedGoals MeetRivals(playtest::Driver& game, const RunOptions& options, PvPTeam team) {
    if (team.isCapped) {
        HandCappedTeam();
    } else if (team.afterStage > 0) {
        // A copy, so that the shorter career does not change the options of the battles that
        // follow.
        RunOptions career = options;
        career.to = team.afterStage;
        PlayCareer(game, career);
    }
    return TryPvP(game, options);
}

int Play(Run run, playtest::DriverOptions driverOptions, const RunOptions& options, int level, PvPTeam pvpTeam) {
    // Checked before the game starts, since the range checks on the options look at each number by
    // itself.
    if (options.from > options.to) throw Error("--from lies beyond --to");
    // Declared before the driver, so it is destroyed after it and the folder object outlives the
    // game that uses it.
    const playtest::ScratchFolder scratch;
    driverOptions.session.platform.dataFolder = scratch.path;
    playtest::Driver game(driverOptions);
    game.WaitFor("Lobby");
    game.Wait(2);

    // PvP is what remains when no other name matches, so a new Run value needs its own line here
    // or it would end up in MeetRivals.
    const MissedGoals missed = run == Run::career     ? PlayCareer(game, options)
                               : run == Run::starters ? TryStartingTeam(game, options)
                               : run == Run::capped   ? TryCappedTeam(game, options)
                               : run == Run::heroes   ? CompareHeroes(game, options, level)
                                                      : MeetRivals(game, options, pvpTeam);
    game.Quit();
    for (const std::string& goal : missed) std::printf("Missed: %s\n", goal.c_str());
    return missed.empty() ? 0 : kExitFailure;
}

}  // namespace
}  // namespace velmora::campaign

int main(int argc, char** argv) {
    using namespace velmora;
    using namespace velmora::campaign;
    // Without this, a reader that closes the pipe early, such as `head`, would kill the process in
    // the middle of a run.
    std::signal(SIGPIPE, SIG_IGN);

    playtest::DriverOptions driver;
    RunOptions options{.to = kLastStage};
    // Kept as text, because ParseEnum can read them only once the command line has been parsed.
    std::string run = "career", skill = "automatic";
    int level = 30;
    PvPTeam pvpTeam;

    CLI::App app("Plays Velmora's campaign with no display, and measures its balance.", "velmora-campaign");
    app.footer("It exits 1 if a goal of the balance is missed. See docs/balance.md.");
    app.add_option("run", run,
                   "career: a free player from a new profile (default); starters: the starting team; "
                   "capped: a team at every cap; heroes: each hero beside the same companions; "
                   "pvp: the team in each channel against made-up rivals");
    app.add_option("--from", options.from, "The first stage, for all but a career")->check(CLI::Range(1, kLastStage));
    app.add_option("--to", options.to, "The last stage")->check(CLI::Range(1, kLastStage));
    app.add_option("--step", options.step, "Play every Nth stage, for all but a career")
        ->check(CLI::Range(1, kLastStage));
    app.add_option("--level", level, "The level at which heroes are compared (default 30)")->check(CLI::Range(1, 999));
    app.add_option("--skill", skill, "automatic (default), casual or keen");
    // Written straight into the simulation's settings, so `simulation` must already be set at this
    // point.
    app.add_option("--seed", driver.session.platform.simulation->seed, "Seed everything random (default 1)");
    app.add_option("--tables", driver.tablesFolder, "Take the plain CSV files here in place of the shipped tables")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--margins", options.withMargins, "Measure how much stronger each chapter's enemies could be");
    app.add_flag("--verbose", options.isVerbose, "Print every stage");
    app.add_option("--after", pvpTeam.afterStage,
                   "For pvp: play a career to this stage first (default 0, a new player)")
        ->check(CLI::Range(0, kLastStage));
    app.add_flag("--capped", pvpTeam.isCapped, "For pvp: take the capped team");
    app.add_option("--battles", options.pvpBattles, "For pvp: the battles in each channel (default 10)")
        ->check(CLI::Range(1, 1000));

    return RunProgram(app, argc, argv, [&] {
        options.skill = ParseEnum<Skill>(skill);
        // Copied here and not above, where it would still be the default. The made-up rivals thus
        // get the same seed as the game.
        options.seed = driver.session.platform.simulation->seed;
        return Play(ParseEnum<Run>(run), driver, options, level, pvpTeam);
    });
}
