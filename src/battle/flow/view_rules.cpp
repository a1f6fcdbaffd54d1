#include "battle/flow/view_rules.h"

#include <cmath>
#include <numeric>

namespace velmora {
namespace {

// In each step the camera aims at its own place plus the offset plus a share of its distance from the fighter, and
// goes a quarter of the way there. The step is spread evenly over the frames, or the field would judder.
constexpr float kFollowStep = 0.05f;
constexpr float kDistanceShare = 10 * kFollowStep;
constexpr float kCameraMoveSpeed = 0.25f;

constexpr float kMinDragSpeed = 8;
constexpr float kMomentumDecreaseSpeed = 60;

constexpr std::size_t kAccentEvery = 3;

}  // namespace

float ClampView(float x, float halfWidth, Span bounds, float centre) {
    if (halfWidth > std::abs(bounds.Width()) / 2) return centre;
    return Span{bounds.min + halfWidth, bounds.max - halfWidth}.Clamp(x);
}

float FollowRestX(float fighterX, float offset) {
    return fighterX + offset / kDistanceShare;
}

float EaseTowards(float x, float restX, float seconds) {
    return restX + (x - restX) * std::pow(1 - kDistanceShare * kCameraMoveSpeed, seconds / kFollowStep);
}

void Momentum::Release(float lastDragStep) {
    if (!IsRunning() && std::abs(lastDragStep) > kMinDragSpeed) _step = lastDragStep;
}

float Momentum::Advance(float cameraX, Span travel, float seconds) {
    _step = std::copysign(std::fdim(std::abs(_step), kMomentumDecreaseSpeed * seconds), _step);
    const float x = cameraX - _step;
    if (_step > 0 ? x <= travel.min : x >= travel.max) Stop();
    return x;
}

float MiniMapScale::ToStrip(float fieldX) const {
    return field.Width() > 0 ? road.min + (fieldX - field.min) * road.Width() / field.Width() : road.min;
}

float MiniMapScale::ToField(float stripX) const {
    return MiniMapScale{road, field}.ToStrip(stripX);
}

std::vector<DecorPiece> LayOutDecor(std::span<const float> objectWidths, int accentCount, float length) {
    std::vector<DecorPiece> pieces;
    if (std::accumulate(objectWidths.begin(), objectWidths.end(), 0.0f) <= 0) return pieces;
    float x = 0;
    for (int pass = 0; x <= length; ++pass) {
        const std::size_t object = pass % objectWidths.size();
        pieces.push_back({false, static_cast<int>(object), x});
        x += objectWidths[object];
        if (object % kAccentEvery == 0 && accentCount > 0) pieces.push_back({true, pass % accentCount, x});
    }
    return pieces;
}

}  // namespace velmora
