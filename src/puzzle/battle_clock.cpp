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

}  // namespace velmora
