// All the desktop's services, put together. They are platform::Current() for as long as this object lives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace velmora::platform {

/// A run that must come out the same every time: the clock moves only when told, the user's settings file and locale
/// are ignored, links are recorded and not opened, and every web request is answered at the very next frame.
struct Simulation {
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    DateTime now{2026, 3, 1, 9, 0, 0};
    std::uint64_t seed = 1;
    /// Is shown all preferences, as sorted "key=value" lines, before each write of them and again once it is done.
    std::function<void(const std::string& contents, bool isWritten)> saveWatcher;
};

struct DesktopOptions {
    std::string dataFolder;             ///< when empty, $XDG_DATA_HOME/velmora
    std::vector<std::string> settings;  ///< "key=value"
    std::vector<std::string> appLinks;  ///< that the game was started with
    std::optional<Simulation> simulation;
};

class DesktopPlatform {
public:
    /// Throws one line that names the culprit: a malformed setting, or a data folder that is unwritable or in use.
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform();

    /// Gives the answers that are due; in a simulation it first moves the clock on by one frame.
    void BeginFrame();

    void ReceiveAppLink(const std::string& url);
    /// Does nothing outside a simulation.
    void AdvanceClock(TimeSpan span);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace velmora::platform
