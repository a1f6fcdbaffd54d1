/*
 * Builds the desktop's services as one Parts object, installs them for the game and drives them
 * frame by frame. In each frame the HTTP client and the links post what has arrived, and the
 * answer queue then delivers it. A simulation uses the same parts with a clock moved by frames, a
 * seeded device id, headless links and HTTP that blocks until it is answered.
 */
#include "platform/desktop/desktop_platform.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/assets/data_folder.h"
#include "platform/desktop/clocks.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/local_game_services.h"
#include "platform/desktop/player_folder.h"
#include "platform/desktop/recorded_services.h"
#include "platform/desktop/simulated_ads.h"
#include "platform/desktop/simulated_store.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/desktop/toml_settings.h"
#include "platform/services.h"

namespace velmora::platform {
namespace {

// The game's folder below an XDG base directory.
std::optional<std::string> UserFolder(const char* variable, std::string_view belowHome) {
    // A relative base is passed over, as the XDG rules ask, and the folder below HOME is used.
    // With HOME=/home/me and ".config", that is /home/me/.config/velmora.
    if (const char* base = std::getenv(variable); base && *base == '/') return fmt::format("{}/velmora", base);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/{}/velmora", home, belowHome);
    return std::nullopt;
}

std::string PlayerFolderPath(const DesktopOptions& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    if (const auto folder = UserFolder("XDG_DATA_HOME", ".local/share")) return *folder;
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

TomlSettings ReadSettings(const DesktopOptions& options) {
    TomlSettings settings(DataPath("config/settings.toml"));
    // The layers go from general to specific: the game's own file, then the user's file if it
    // exists, then the settings named in the options. A simulation skips the user's file and fixes
    // the language, so that its outcome does not hang on who runs it.
    if (options.simulation) {
        settings.Set("device.language", "en");
    } else if (const auto folder = UserFolder("XDG_CONFIG_HOME", ".config")) {
        const std::string path = *folder + "/settings.toml";
        if (access(path.c_str(), F_OK) == 0) settings.OverrideFromFile(path);
    }
    for (const std::string& setting : options.settings) settings.Override(setting);
    return settings;
}

// A frame is no whole number of ticks, so its length is taken between two of these.
TimeSpan TimeOfFrame(std::int64_t frame) {
    // Multiplying before dividing keeps the rounding from adding up. At 60 frames per second, the
    // first three frames would last 166666, 166667 and 166667 ticks, together exactly a twentieth
    // of a second.
    return TimeSpan(frame * kTicksPerSecond / Simulation::kFramesPerSecond);
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, and many hold
// references to earlier ones. So a part must stand below those it is given: `simulation` comes
// before the clocks, `answers` before `standIn` and `http`, and `services` last.
struct DesktopPlatform::Parts {
    explicit Parts(const DesktopOptions& options)
        : simulation(options.simulation), settings(ReadSettings(options)), files(PlayerFolderPath(options)) {
        if (simulation) preferences.watcher = simulation->saveWatcher;
    }

    std::optional<Simulation> simulation;
    std::int64_t frames = 0;
    TomlSettings settings;
    PlayerFolder files;
    SqlitePreferences preferences{files, settings};
    SystemClock systemClock;
    SimulatedClock simulatedClock{simulation ? simulation->now : DateTime()};
    // The cast gives both branches a common type. Without a simulation, simulatedClock still
    // exists and still advances, but nothing reads it, so BeginFrame need not ask which clock is
    // in use.
    Clock& clock = simulation ? static_cast<Clock&>(simulatedClock) : systemClock;
    DesktopDevice device{settings, files, simulation ? std::optional(simulation->seed) : std::nullopt};
    AnswerQueue answers;
    StandIn standIn{settings, files, clock, answers};
    DesktopLinks links{standIn, simulation.has_value()};
    RecordedReminders reminders{standIn};
    RecordedAnalytics analytics{standIn};
    LocalAccount account{standIn, device};
    LocalLeaderboards leaderboards{standIn, account};
    LocalAchievements achievements{standIn, account};
    LocalCloudSave cloudSave{standIn, account};
    SimulatedStore store{standIn};
    SimulatedAds ads{standIn};
    CurlHttp http{settings, answers};
    Services services{settings,  preferences, files,        clock,        device,    http,  links, reminders,
                      analytics, account,     leaderboards, achievements, cloudSave, store, ads};
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) : _parts(std::make_unique<Parts>(options)) {
    for (const std::string& url : options.appLinks) ReceiveAppLink(url);
    // Comes after the parts are complete, since the game may use the services from here on.
    Install(&_parts->services);
}

DesktopPlatform::~DesktopPlatform() {
    // Runs before _parts is destroyed, so that the installed pointer does not outlast the
    // services.
    Install(nullptr);
}

void DesktopPlatform::BeginFrame() {
    AdvanceClock(TimeOfFrame(_parts->frames + 1) - TimeOfFrame(_parts->frames));
    ++_parts->frames;
    // Waiting here makes a simulated request get its answer in the next frame, however slow the
    // server is. An ordinary run must not stall, so it only polls.
    _parts->simulation ? _parts->http.Finish() : _parts->http.Poll();
    _parts->links.Poll();
    // Comes last, so that what the two calls above have posted arrives in this frame. What the
    // answers themselves post waits for the next one.
    _parts->answers.Deliver();
}

void DesktopPlatform::ReceiveAppLink(const std::string& url) {
    _parts->links.Receive(url);
}

void DesktopPlatform::AdvanceClock(TimeSpan span) {
    _parts->simulatedClock.Advance(span);
}

}  // namespace velmora::platform
