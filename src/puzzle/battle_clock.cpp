#include "puzzle/battle_clock.h"

#include <algorithm>

#include "engine/base/math.h"

namespace velmora {

int BattleClock::Read(double elapsedMilliseconds, float speed) {
    _correction += elapsedMilliseconds * _speed - elapsedMilliseconds * speed;
    _speed = speed;
    return ToInt((_correction + elapsedMilliseconds * _speed) / 1000);
}

std::optional<int> StarsFor(int seconds, std::span<const int> limits) {
    const auto held = std::ranges::find_if(limits, [seconds](int limit) { return limit >= seconds; });
    const int passed = static_cast<int>(held - limits.begin());
    if (passed > kMostStars) return std::nullopt;
    return std::max(kMostStars - passed, 1);
}

int LatestWinFor(int stars, std::span<const int> limits, int battleTime) {
    // Down to one star, each star is lost at its own limit; the last one only at the fourth.
    const std::size_t limit = stars > 1 ? static_cast<std::size_t>(kMostStars - stars) : kMostStars;
    return limit < limits.size() ? std::min(limits[limit], battleTime) : battleTime;
}

}  // namespace velmora
