// The options that the game and the play-script driver share, and the way both end on bad input.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/session.h"
#include "engine/base/strings.h"

namespace velmora {

inline constexpr int kExitFailure = 1;
// RunProgram answers this for a CLI11 parse error and kExitFailure for other exceptions, so a
// calling script can tell a refused command line from a run that broke off.
inline constexpr int kExitUsage = 2;

// Text without an x has one part, so front and back are the same number and only the count check
// refuses "800". A side that is no number counts as 0 and fails the lower bound, as in "ax720";
// "640x480x720" fails for its three parts.
inline glm::ivec2 ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 8192;
    const auto sides = Split(text, 'x');
    const glm::ivec2 size(TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        // ValidationError is a CLI::ParseError, so RunProgram reports it like other bad usage and
        // answers kExitUsage.
        throw CLI::ValidationError("--size", "\"" + text + "\" is no size like 1280x720, with sides of 120 to 8192");
    }
    return size;
}

// CLI11 keeps references to these fields and writes to them while parsing, so `options` must
// outlive the parse.
inline void AddSessionOptions(CLI::App& app, SessionOptions& options) {
    app.add_option("--data-dir", options.platform.dataFolder, "Keep the player's data in this folder")
        ->type_name("DIR");
    // Without allow_extra_args(false), a repeatable option would also swallow the plain arguments
    // that follow its value.
    app.add_option("--set", options.platform.settings, "Override a setting of config/settings.toml; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    app.add_option("--link", options.platform.appLinks, "Start as if from this app link")
        ->type_name("URL")
        ->allow_extra_args(false);
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.runtime.size = ParseScreenSize(text); },
           "The size of the screen in pixels (default 1280x720)")
        ->type_name("WxH");
    app.add_option("--scene", options.sceneFile, "Start from this scene file instead of the logo")->type_name("FILE");
}

/// Reads the options and answers the exit code of `run`. What goes wrong in either becomes one line on stderr.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpRequest) {
        // Success derives from ParseError, so it must be caught first, or --help would be reported
        // as an error.
        return app.exit(helpRequest);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), error.what());
        // ParseError is itself a std::exception, so this handler has to stand above the general
        // one.
        return kExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return kExitFailure;
    }
}

}  // namespace velmora
