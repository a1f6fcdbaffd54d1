#include <csignal>

#include "app/command_line.h"

int main(int argc, char** argv) {
    using namespace velmora;

    // A peer that hangs up, or a closed terminal pipe, must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);

    SessionOptions options{.runtime = {.windowed = true, .title = "Velmora"}};
    CLI::App app("Velmora: defend your camp with heroes and a match-3 board.", "velmora");
    app.footer("The mouse is your finger and Escape is the back key. Progress is kept in $XDG_DATA_HOME/velmora.");
    AddSessionOptions(app, options);
    app.add_flag("--fullscreen", options.runtime.fullscreen, "Fill the whole screen");

    return RunProgram(app, argc, argv, [&options] { return Session(options).Frames().Run(); });
}
