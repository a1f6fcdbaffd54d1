/*
 * Describes this machine from uname, sysconf and the locale variables, and switches the screen
 * saver through SDL. The constructor settles the kept id once, by reading or making it; a
 * configured id or language takes precedence whenever one is asked for.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL_video.h>
#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/base/strings.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kIdFile = "device_id";
constexpr long kBytesPerMegabyte = 1024 * 1024;

std::string NewId(std::optional<std::uint64_t> seed) {
    std::random_device entropy;
    // Without a seed, two 32-bit readings fill the 64 bits. With one, the same id comes out each
    // time.
    std::mt19937_64 generator(seed ? *seed : std::uint64_t{entropy()} << 32 | entropy());
    // Drawn ahead of the call because the order in which arguments are evaluated is unspecified:
    // with both draws inside it, the halves of a seeded id could change places.
    const auto high = generator();
    return fmt::format("{:016x}{:016x}", high, generator());
}

std::string LocaleName() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

DesktopDevice::DesktopDevice(const Settings& settings, Files& files, std::optional<std::uint64_t> idSeed)
    : _settings(settings), _keptId(Trim(files.Read(kIdFile).value_or(""))) {
    // Only lower-case hex digits are accepted. A missing or empty file, or one with other
    // characters, gets a new id. Failing to write it is fatal, since the next start would
    // otherwise make a different one.
    if (!_keptId.empty() && _keptId.find_first_not_of("0123456789abcdef") == std::string::npos) return;
    _keptId = NewId(idSeed);
    if (!files.Write(kIdFile, _keptId + "\n")) {
        throw std::runtime_error(fmt::format("{}: cannot be written", files.FullPath(kIdFile)));
    }
}

std::string DesktopDevice::UniqueId() const {
    const std::string configured = _settings.Text("device.id");
    return configured.empty() ? _keptId : configured;
}

std::string DesktopDevice::Model() const {
    return fmt::format("Desktop {}", System().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

int DesktopDevice::MemoryMegabytes() const {
    // Multiplied as long and narrowed only after the division: 4194304 pages of 4096 bytes give
    // 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
}

std::string DesktopDevice::SystemLanguage() const {
    const std::string configured = _settings.Text("device.language");
    const std::string locale = ToLower(configured.empty() ? LocaleName() : configured);
    // "de_AT.UTF-8" becomes "de", and "C.UTF-8" becomes "c", which counts as English.
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.empty() || language == "c" || language == "posix") return "en";
    if (language != "zh") return language;
    // Chinese needs its script as well, taken from the region or script in the full locale:
    // "zh_TW.UTF-8" gives zh-Hant, "zh_CN.UTF-8" gives zh-Hans.
    for (const char* traditional : {"tw", "hk", "mo", "hant"}) {
        if (Contains(locale, traditional)) return "zh-Hant";
    }
    return "zh-Hans";
}

std::string DesktopDevice::AppVersion() const {
    return VELMORA_VERSION;
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace velmora::platform
