// The battle's time and what it is worth in stars. The time is the integral of the battle's speed over real time.
#pragma once

#include <optional>
#include <span>

namespace velmora {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMostStars = 3;

class BattleClock {
public:
    explicit BattleClock(float speed) : _speed(speed) {}

    /// Whole battle seconds, from the real milliseconds since the start (without pauses) and the present speed.
    int Read(double elapsedMilliseconds, float speed);

private:
    float _speed;
    double _correction = 0;
};

/// Each limit that the time has passed costs a star, down to one. Past a fourth limit the stars stay as they were.
std::optional<int> StarsFor(int seconds, std::span<const int> limits);
/// The latest time of a win that still earns `stars` (1 to 3), as `StarsFor` counts them; a battle runs out of time
/// at `battleTime`.
int LatestWinFor(int stars, std::span<const int> limits, int battleTime);

}  // namespace velmora
