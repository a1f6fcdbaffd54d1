// The desktop's services for a benchmark: simulated, on a data folder that is removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/desktop/desktop_platform.h"

namespace velmora::bench {

class ScratchPlatform {
public:
    ScratchPlatform() {
        _platform.emplace(platform::DesktopOptions{.dataFolder = _folder, .simulation = platform::Simulation{}});
    }
    ~ScratchPlatform() {
        _platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
    std::optional<platform::DesktopPlatform> _platform;
};

}  // namespace velmora::bench
