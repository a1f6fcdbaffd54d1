// The arithmetic of the battle's view: scrolling, following, momentum, the minimap's scale and the row of decor.
#pragma once

#include <span>
#include <vector>

namespace velmora {

/// A stretch along x.
struct Span {
    float min = 0, max = 0;

    float Width() const { return max - min; }
    float Centre() const { return (min + max) / 2; }
    float Clamp(float x) const { return x < min ? min : x > max ? max : x; }
};

/// Keeps a view of that half width inside the bounds; one that is too wide for them rests on `centre`.
float ClampView(float x, float halfWidth, Span bounds, float centre);

/// Where the camera comes to rest when it follows a fighter with that offset, and one frame of its way there.
float FollowRestX(float fighterX, float offset);
float EaseTowards(float x, float restX, float seconds);

/// What a fast drag leaves behind: a step for each frame, which dies down.
class Momentum {
public:
    bool IsRunning() const { return _step != 0; }
    /// A slow release starts none.
    void Release(float lastDragStep);
    void Stop() { _step = 0; }
    /// The camera's next x. Reaching an end of `travel` stops it.
    float Advance(float cameraX, Span travel, float seconds);

private:
    float _step = 0;
};

/// Maps the ground between the two castles onto the minimap's road.
struct MiniMapScale {
    Span field, road;

    float ToStrip(float fieldX) const;
    float ToField(float stripX) const;
};

struct DecorPiece {
    bool isAccent = false;
    int index = 0;  ///< Into the objects or the accents.
    float x = 0;
};

/// Lays the objects edge to edge, over and over, until they pass `length`. An accent follows the first and the fourth.
std::vector<DecorPiece> LayOutDecor(std::span<const float> objectWidths, int accentCount, float length);

}  // namespace velmora
