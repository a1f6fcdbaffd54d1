#include "battle/units/bullet_paths.h"

namespace velmora {
namespace {

constexpr float kHoverDistance = 6;
constexpr float kHomingPerDistance = 5;
constexpr float kCruiseSpeed = 75;

constexpr float kFastestArc = 3;
/// The pull on the lob. Its clock already follows the battle's speed, so the pull does not, and the shot takes the
/// same battle time and the same path at every speed.
constexpr float kGravity = 130;
constexpr float kArcClockRate = 1.5f;
constexpr float kRisePerDistance = 0.1f;
constexpr float kHighestRise = 20;
constexpr float kCeiling = 65;
constexpr float kGroundY = 15;
constexpr float kLandingOffset = -5;
/// Less than a true fall's half, so that it bursts over the ground and not in it.
constexpr float kFallFactor = 0.4f;
constexpr float kFallbackReachTime = 0.3f;

}  // namespace

float SmartBombX(float x, float startX, float direction, float targetDistance, float range, float battleSeconds) {
    const bool hasTarget = targetDistance >= 0;
    if (hasTarget && targetDistance <= kHoverDistance) return x;
    const float speed = hasTarget ? targetDistance * kHomingPerDistance : kCruiseSpeed;
    const float flown = (x - startX) * direction + speed * battleSeconds;
    return startX + std::min(flown, range) * direction;
}

TweenMissileArc::TweenMissileArc(Vec3 start, float targetX, float battleSpeed) : startPos(start) {
    speed = kArcClockRate * std::min(battleSpeed, kFastestArc);
    g = kGravity;
    const float rise = std::min({std::abs(targetX - start.x) * kRisePerDistance, kHighestRise, kCeiling - start.y});
    ty = std::sqrt(2 * g * std::max(rise, 0.0f));
    reachTime = (ty + std::sqrt(ty * ty + 2 * g * (start.y - kGroundY))) / g;
    if (std::isnan(reachTime)) reachTime = kFallbackReachTime;
}

Vec3 TweenMissileArc::At(float elapsedTime, float targetX) const {
    return {Lerp(startPos.x, targetX + kLandingOffset, elapsedTime / reachTime),
            startPos.y + ty * elapsedTime - kFallFactor * g * elapsedTime * elapsedTime, 0};
}

}  // namespace velmora
