// The size of the window, in pixels and in UI units.
// UI space is centred, y up, and always holds the whole of 1920 × 1080: a window narrower than 16:9 is 1920 wide and
// gains height (1440 at 4:3), a wider one is 1080 high and gains width (2520 at 21:9).
#pragma once

#include "engine/base/math.h"

namespace velmora {

class Screen {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};

    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static Vec2 Size() { return _size; }
    static Rect Bounds() { return {{0, 0}, Size()}; }

    /// Turns a touch's movement into UI units.
    static float UiUnitsPerPixel() { return std::max(kDesignSize.x / Size().x, kDesignSize.y / Size().y); }
    static Vec2 UiSize() { return Size() * UiUnitsPerPixel(); }

    /// The most frames a second that a window shows.
    static int FrameRate() { return _frameRate; }
    static void SetFrameRate(int framesPerSecond) { _frameRate = std::max(framesPerSecond, 1); }

    /// The frame loop calls this.
    static void SetSize(glm::ivec2 pixels) { _size = {std::max(pixels.x, 1), std::max(pixels.y, 1)}; }

private:
    static inline glm::ivec2 _size{1280, 720};
    static inline int _frameRate = 60;
};

}  // namespace velmora
