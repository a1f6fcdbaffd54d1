/*
 * Fills one set of driver options from the command line, then plays the script against a driver
 * that lives for that one run. The parser's callbacks write straight into those options and into
 * the simulation nested in them. When a script throws, the final quit is skipped and unwinding
 * cleans up the driver and any scratch folder.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "core/utils/my_utils.h"
#include "engine/base/error.h"
#include "playtest/scratch_folder.h"
#include "playtest/script.h"

namespace velmora::playtest {
namespace {

void LogSave(const std::string& contents, bool isWritten) {
    // std::endl flushes, so the last digest is already out if the process dies during a write.
    std::cout << (isWritten ? "saved " : "saving ") << MyUtils::GetMd5Sum(contents) << std::endl;
}

int Play(DriverOptions options, const std::string& scriptPath) {
    const bool isPiped = scriptPath == "-";
    std::ifstream file;
    if (!isPiped) {
        // Opening a folder for reading can succeed on POSIX systems, and it would then pass for an
        // empty script.
        if (std::filesystem::is_directory(scriptPath)) throw Error(scriptPath + ": is a folder, not a script");
        file.open(scriptPath);
        if (!file) throw Error(scriptPath + ": cannot be read");
    }

    // Declared before the driver and so destroyed after it: the folder is removed only once the
    // game is gone.
    std::optional<ScratchFolder> scratch;
    std::string& dataFolder = options.session.platform.dataFolder;
    // A reference into Play's own copy of the options, so the scratch path reaches the driver but
    // not the caller.
    if (dataFolder.empty()) dataFolder = scratch.emplace().path;

    Driver driver(options);
    RunScript(driver, isPiped ? std::cin : file, isPiped ? "stdin" : scriptPath);
    // Also reached after a script that ended itself with quit or kill.
    driver.Quit();
    return 0;
}

}  // namespace
}  // namespace velmora::playtest

int main(int argc, char** argv) {
    using namespace velmora;
    // A write to a closed pipe or socket then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    playtest::DriverOptions options;
    // DriverOptions fills this optional by default, so it can be dereferenced here. The callbacks
    // below keep the reference.
    platform::Simulation& simulation = *options.session.platform.simulation;
    std::string script;

    CLI::App app("Plays Velmora from a script, with no display and as fast as it can.", "velmora-playtest");
    app.footer("Without --data-dir the game starts afresh and nothing is kept.\n\nCommands (see docs/testing.md):\n" +
               playtest::ListCommands());
    AddSessionOptions(app, options.session);
    app.add_option("--seed", simulation.seed, "Seed everything random (default 1)")->type_name("N");
    app.add_option_function<std::string>(
           "--now", [&simulation](const std::string& text) { simulation.now = DateTime::Parse(text); },
           "The clock at the start (default \"2026-03-01 09:00:00\")")
        ->type_name("TIME");
    app.add_option("--tables", options.tablesFolder, "Take the plain CSV files here in place of the shipped tables")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option_function<std::string>(
           "--save", [&options](const std::string& name) { options.save = ParseEnum<playtest::PreparedSave>(name); },
           "Start as a prepared player, if the data folder has none: early, mid or late")
        ->type_name("NAME");
    app.add_flag("--ignore-errors", options.ignoresErrors, "Play on after an error, as the real game does");
    app.add_flag_callback(
        "--log-saves", [&simulation] { simulation.saveWatcher = playtest::LogSave; },
        "Print a digest of the preferences before and after each write");
    app.add_option("script", script, "The script, or - for standard input")->required();

    return RunProgram(app, argc, argv, [&] { return playtest::Play(options, script); });
}
