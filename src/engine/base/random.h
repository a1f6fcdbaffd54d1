// Seeded random numbers. The standard distributions differ between libraries, so a replay could not rely on them.
#pragma once

#include <cstdint>

namespace velmora {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    /// SplitMix64.
    uint64_t Next() {
        uint64_t mixed = _state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    /// `max` is excluded. An empty range gives `min`.
    int Range(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
    }

    /// Both ends are included.
    float Range(float min, float max) {
        constexpr uint32_t kSteps = (1 << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
    }

private:
    uint64_t _state;
};

/// The game's shared generator, seeded by the World.
class Random {
public:
    static void Seed(uint64_t seed) { _shared = RandomGenerator(seed); }
    static int Range(int min, int max) { return _shared.Range(min, max); }
    static float Range(float min, float max) { return _shared.Range(min, max); }
    /// A generator of the caller's own, with a fresh seed.
    static RandomGenerator Fork() { return RandomGenerator(_shared.Next()); }

private:
    static inline RandomGenerator _shared;
};

}  // namespace velmora
