/*
 * Reads the system's clocks as 100-nanosecond ticks and turns them into dates or an uptime.
 */
#include "platform/desktop/clocks.h"

#include <ctime>

namespace velmora::platform {
namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;

TimeSpan Read(clockid_t clock) {
    timespec reading{};
    clock_gettime(clock, &reading);
    return TimeSpan(reading.tv_sec * kTicksPerSecond + reading.tv_nsec / kNanosecondsPerTick);
}

}  // namespace

DateTime SystemClock::LocalNow() const {
    const TimeSpan sinceEpoch = Read(CLOCK_REALTIME);
    const std::time_t seconds = sinceEpoch.Ticks() / kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the zone's offset in seconds east of UTC, daylight saving included: two hours
    // ahead gives 7200.
    return DateTime::UnixEpoch() + sinceEpoch + TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

std::int64_t SystemClock::MillisecondsSinceBoot() const {
    // CLOCK_MONOTONIC would stand still while the machine is suspended; this one goes on.
    return Read(CLOCK_BOOTTIME).Ticks() / kTicksPerMillisecond;
}

}  // namespace velmora::platform
