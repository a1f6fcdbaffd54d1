// The curves along which matched blocks send their trails. Each region of the board and each kind bows its own way.
#pragma once

#include "puzzle/block_grid.h"

namespace velmora {

/// The two inner control points of a cubic Bézier curve, from its start, in half screen heights.
struct TrailHandles {
    Vec2 first{0}, second{0};
};

TrailHandles TrailHandlesFor(Cell cell, PuzzlePointType kind);

struct BezierCurve {
    Vec3 start, firstHandle, secondHandle, end;

    Vec3 At(float t) const;
};

/// A trail's curve in UI units, with its handles moved a little at random.
BezierCurve TrailCurve(Vec3 start, Vec3 target, Cell cell, PuzzlePointType kind);

}  // namespace velmora
