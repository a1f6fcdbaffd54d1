// The game server on its own, for several players to share. It reads the game's settings and tables, prints its
// address, and serves until it is interrupted.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/services.h"
#include "server/game_server.h"
#include "tables/all_tables.h"

int main(int argc, char** argv) {
    using namespace velmora;
    platform::DesktopOptions desktopOptions;
    server::ServerOptions options{.service{.seed = std::random_device()()}};

    CLI::App app("Velmora's game server");
    app.add_option("--port", options.port, "0 takes any free port")->required()->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", desktopOptions.dataFolder, "Where it keeps server.db")->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--threads", options.networkThreads, "Threads for the connections")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    app.add_option("--set", desktopOptions.settings, "Overrides a setting: key=value");
    CLI11_PARSE(app, argc, argv);

    // Each connection is a file, and a waiting one should never be what keeps a player out.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    Log::SetEnabled(false);  // as in the game, whose rules the server shares

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Guarded([&] {
        const platform::DesktopPlatform desktop(desktopOptions);
        World world;
        CreateAllTables();
        if (const auto error = TableLoadError()) throw Error(*error);

        const server::GameServer server(platform::Current(), options);
        std::printf("%s\n", server.Url().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&endings, &signal);
    });
    return HasErrors() ? 1 : 0;
}
