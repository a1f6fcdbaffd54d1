// One run of the game: the platform, the World and the frame loop, put together in that order, with the first scene on
// its way in. The game and the play-script driver differ only in the options they give it.
#pragma once

#include <string>

#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_platform.h"

namespace velmora {

struct SessionOptions {
    platform::DesktopOptions platform;
    RuntimeOptions runtime;
    /// A scene file to start from instead of "scLogo". It may use the game's styles, definitions and templates.
    std::string sceneFile;
};

class Session {
public:
    /// Throws one line that says what is wrong with the settings, the data folder, the content or the display.
    explicit Session(const SessionOptions& options);
    /// Delivers "quitting", so the game saves, unless that has happened or the session was abandoned.
    ~Session();

    /// From here on nothing is saved, as if the process had been killed.
    void Abandon();

    platform::DesktopPlatform& Platform() { return _platform; }
    Runtime& Frames() { return _runtime; }

private:
    platform::DesktopPlatform _platform;
    World _world;
    Runtime _runtime;
};

}  // namespace velmora
