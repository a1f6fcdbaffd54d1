/*
 * Tells the time as a stored date plus the milliseconds counted since that date was taken. Init
 * loads this pair and starts a delayed check, which may replace it with a fresh one. DateTimeNow
 * then works from the pair in memory.
 */
#include "player/my_device_time.h"

#include "core/my_debug.h"
#include "platform/services.h"
#include "player/pp_manager.h"

namespace velmora {
namespace {

constexpr double kCheckDelaySeconds = 0.1;
constexpr TimeSpan kToleratedLag(kTicksPerMinute);

}  // namespace

void MyDeviceTime::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    // The store must be ready before LoadAnchor reads it, and the anchor must be loaded before
    // CheckAnchor compares against it.
    PPManager::Init();
    LoadAnchor();
    StartRoutine(CheckAnchor());
}

DateTime MyDeviceTime::DateTimeNow() {
    const Ref<MyDeviceTime> clock = Instance();
    if (!clock || !clock->_isInitialized) return platform::Current().clock.LocalNow();
    // With an anchor of 10:00 taken at a count of 5,000, a count of 65,000 gives 10:01.
    return clock->_dateTimeAtElaspedRealTime.AddMilliseconds(
        static_cast<double>(GetElapsedTime() - clock->_elaspedRealTime));
}

std::int64_t MyDeviceTime::GetElapsedTime() {
    return platform::Current().clock.MillisecondsSinceBoot();
}

// The device's clock is believed again only when there is a sign that the count since boot has started afresh.
Routine MyDeviceTime::CheckAnchor() {
    co_await Seconds(kCheckDelaySeconds);
    const DateTime deviceTime = platform::Current().clock.LocalNow();
    const DateTime lastRun = PPManager::GetLastRunTime();
    const DateTime trusted = DateTimeNow();
    // A restart shows as a count below the anchor's, or as a time before the last run. The second
    // test still helps when the new count has already passed the anchor's.
    const bool hasDeviceRestarted = GetElapsedTime() < _elaspedRealTime || trusted < lastRun;
    // A device clock that is ahead without a sign of a restart changes nothing, nor does a lead of
    // one minute or less.
    if (deviceTime - trusted > kToleratedLag && hasDeviceRestarted) {
        PPManager::ResetElapsedRealtimeAndDateTime();
        LoadAnchor();
        MyDebug::Log("Reset InitTime");
    }
}

void MyDeviceTime::LoadAnchor() {
    // The date and the count are read in one transaction because they only make sense as a pair.
    PPManager::Transaction([this] {
        _dateTimeAtElaspedRealTime = PPManager::GetDateTimeAtElaspedRealTime();
        _elaspedRealTime = PPManager::GetElapsedRealtime();
    });
}

}  // namespace velmora
