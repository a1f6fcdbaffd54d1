// Builds every baked scene and template against the game's components, sprites and texts, and prints the file and line
// of each fault. The build runs it after the bake.
#include <cstdio>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_platform.h"

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 2) {
        std::fputs("usage: velmora-check-scenes SCRATCH_FOLDER\n", stderr);
        return 2;
    }
    Guarded([argv] {
        const platform::DesktopPlatform desktop({.dataFolder = argv[1], .simulation = platform::Simulation{}});
        World world;
        world.Scenes().AddFolder(DataPath("scenes"));
        for (const std::string& fault : world.Scenes().Check()) ReportError(fault);
    });
    return HasErrors() ? 1 : 0;
}
