/*
 * Shapes the cubic Bézier curves of the trails. The cell selects a region, the block kind selects
 * a pair of handle offsets in it, and TrailCurve jitters these and scales them to UI units.
 * BezierCurve::At then gives the point for any moment between 0 and 1.
 */
#include "puzzle/trail_curves.h"

#include "engine/base/random.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

// In the unit of the handle tables, so each axis shifts by at most a tenth of half the screen
// height.
constexpr float kJitter = 0.1f;

// The tables below fill this by position: mana, attack, skill, damage, each as first and second
// handle. Reordering the members would still compile but give the kinds each other's curves.
struct Region {
    TrailHandles mana, attack, skill, damage;
};

// clang-format off
constexpr Region kLowLeft     {{{-.17f,  .11f}, {-.28f, -.04f}}, {{ .44f,  .17f}, { .32f, -.42f}},
                               {{-.43f, -.09f}, { .04f, -.54f}}, {{-.38f,  .35f}, {-.30f, -.05f}}};
constexpr Region kLowRight    {{{-.17f,  .11f}, {-.28f, -.04f}}, {{ .41f,  .02f}, {-.14f, -.35f}},
                               {{ .41f, -.07f}, { .31f, -.14f}}, {{-.38f,  .35f}, {-.30f, -.05f}}};
constexpr Region kMiddleLeft  {{{-.55f,  .07f}, {-.36f, -.55f}}, {{ .32f, -.08f}, {-.09f, -.55f}},
                               {{ .32f, -.08f}, {-.09f, -.55f}}, {{-.60f,  .07f}, {-.19f, -.31f}}};
constexpr Region kCentre      {{{-.60f, -.20f}, {-.10f, -.44f}}, {{-.37f, -.35f}, { .17f, -.35f}},
                               {{-.37f, -.35f}, { .17f, -.35f}}, {{-.60f,  .07f}, {-.19f, -.31f}}};
constexpr Region kMiddleRight {{{-.37f, -.35f}, {-.04f, -.35f}}, {{-.30f, -.29f}, { .08f, -.54f}},
                               {{-.30f, -.29f}, { .08f, -.54f}}, {{-.60f,  .07f}, {-.19f, -.31f}}};
constexpr Region kTopLeft     {{{-.25f,  .01f}, {-.43f, -.04f}}, {{ .23f, -.23f}, {-.01f, -.95f}},
                               {{ .23f, -.23f}, {-.01f, -.95f}}, {{-.34f, -.41f}, {-1.0f,  .07f}}};
constexpr Region kTopRight    {{{-.25f,  .01f}, {-.43f, -.04f}}, {{ .23f, -.23f}, {-.01f, -.95f}},
                               {{-.28f, -.44f}, { .47f, -.83f}}, {{-.34f, -.41f}, {-1.0f,  .07f}}};
// clang-format on

const Region& RegionOf(Cell cell) {
    // Columns 0 and 1 are left, and the rows split at 2 and 4. Only the middle rows have a centre:
    // cell (2, 3) gives kCentre, while (2, 4) gives kTopRight.
    const bool isLeft = cell.x < 2;
    if (cell.y < 2) return isLeft ? kLowLeft : kLowRight;
    if (cell.y >= 4) return isLeft ? kTopLeft : kTopRight;
    return isLeft ? kMiddleLeft : cell.x == 2 ? kCentre : kMiddleRight;
}

}  // namespace

TrailHandles TrailHandlesFor(Cell cell, PuzzlePointType kind) {
    const Region& region = RegionOf(cell);
    switch (kind) {
        case PuzzlePointType::MP:
        case PuzzlePointType::MPSP: return region.mana;
        case PuzzlePointType::AP: return region.attack;
        case PuzzlePointType::SP: return region.skill;
        case PuzzlePointType::Atk: return region.damage;
        // Other kinds get zero offsets, so both handles stay within the jitter's reach of the
        // start.
        default: return {};
    }
}

// The four weights sum to 1 for every t; at 0.5 they are 0.125, 0.375, 0.375 and 0.125. At 0 the
// result is `start`, at 1 it is `end`.
Vec3 BezierCurve::At(float t) const {
    const float u = 1 - t;
    return start * (u * u * u) + firstHandle * (3 * u * u * t) + secondHandle * (3 * u * t * t) + end * (t * t * t);
}

BezierCurve TrailCurve(Vec3 start, Vec3 target, Cell cell, PuzzlePointType kind) {
    // Each call draws its own jitter, so the two handles move independently. Both are measured
    // from the start, wherever the target lies. With a design height of 1000, an offset of 0.44
    // becomes 220, give or take 50.
    const auto handle = [start](Vec2 offset) {
        const Vec2 jitter{Random::Range(-kJitter, kJitter), Random::Range(-kJitter, kJitter)};
        return start + Vec3((offset + jitter) * (Screen::kDesignSize.y / 2), 0);
    };
    const TrailHandles handles = TrailHandlesFor(cell, kind);
    return {start, handle(handles.first), handle(handles.second), target};
}

}  // namespace velmora
