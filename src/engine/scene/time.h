// The frame clock. It advances only with the World's frames, so a replay sees the same times.
#pragma once

#include <cstdint>

namespace velmora {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// This frame's scaled seconds; kFixedStep inside a fixed step.
    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }
    static int64_t Frame() { return _frame; }

    /// Governs frame time, timed waits, delayed calls and tweens, from the next frame on.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

private:
    friend class World;

    static inline float _delta = 0, _unscaledDelta = 0, _scale = 1;
    static inline double _now = 0, _unscaledNow = 0;
    static inline int64_t _frame = 0;
};

}  // namespace velmora
