// The device's wall clock and its count since boot.
#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace velmora::platform {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;

    /// Goes on counting while the device sleeps, and starts from zero when it restarts.
    virtual std::int64_t MillisecondsSinceBoot() const = 0;
};

}  // namespace velmora::platform
