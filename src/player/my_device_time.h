// The trusted clock: one reading of the device's clock (the anchor) plus the milliseconds counted since boot, so that
// setting the device's clock ahead brings no new day. Every timer and day check of the game reads it.
#pragma once

#include "core/singleton.h"
#include "engine/base/date_time.h"

namespace velmora {

class MyDeviceTime : public Singleton<MyDeviceTime> {
public:
    /// Takes the stored anchor at once, and checks it a moment later. A repeated call does nothing.
    void Init();

    /// Before Init, the device's own time.
    static DateTime DateTimeNow();
    /// Milliseconds since boot.
    static std::int64_t GetElapsedTime();

private:
    Routine CheckAnchor();
    void LoadAnchor();

    DateTime _dateTimeAtElaspedRealTime;
    std::int64_t _elaspedRealTime = 0;
    bool _isInitialized = false;
};

/// Nothing calls it.
namespace SystemUpTime {
inline std::int64_t GetDeviceUpTime() {
    return MyDeviceTime::GetElapsedTime();
}
inline std::int64_t GetSystemUpTime() {
    return GetDeviceUpTime();
}
}  // namespace SystemUpTime

}  // namespace velmora
