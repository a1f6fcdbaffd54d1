#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace velmora {
namespace {

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Four parabolic hops, each twice as long as the one before.
float Bounce(float t) {
    float hop = 4;
    float place = (1 - t) * 11 + hop;  // Starts at the top of the longest hop.
    for (; place > 2 * hop && hop > 0.5f; hop /= 2) place -= 2 * hop;
    return (hop * hop - (place - hop) * (place - hop)) / 16;
}

float Elastic(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
}

float Punch(float t) {
    return std::exp2(-10 * t) * std::sin(t * 2 * kPi / 0.3f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (ease == Ease::Punch) return t >= 1 ? 0 : Punch(t);
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // The other members come in threes (in, out, in-out), in the order of this list.
    constexpr float (*kCurves[])(float) = {Quad, Cubic, Quart, Sine, Back, Bounce, Elastic};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace velmora
