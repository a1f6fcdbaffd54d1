// The machine's clock, and one that moves only when it is told to.
#pragma once

#include "platform/clock.h"

namespace velmora::platform {

class SystemClock final : public Clock {
public:
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
    std::int64_t MillisecondsSinceBoot() const override;
};

/// Its time zone is UTC, and its device has been on since the calendar began. So the uptime of two runs differs by just
/// as much as their wall clocks do, and the game's trusted clock believes both.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime now) : _now(now) {}

    void Advance(TimeSpan span) { _now = _now + span; }

    DateTime LocalNow() const override { return _now; }
    DateTime UtcNow() const override { return _now; }
    std::int64_t MillisecondsSinceBoot() const override { return _now.Ticks() / kTicksPerMillisecond; }

private:
    DateTime _now;
};

}  // namespace velmora::platform
