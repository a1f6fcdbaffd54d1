// Whom a fighter can reach. Only x counts: lanes are for the eye. A side's places are kept sorted by x, so a search
// looks at the neighbourhood of a point and not at the whole side.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/ref.h"

namespace velmora {

class CharBase;

struct FighterPlace {
    float x = 0;
    int order = 0;  ///< Of joining the side.
    bool isCamp = false;
    bool isStealth = false;
    Ref<CharBase> fighter;
};

/// The search for the nearest fighter reaches this much further than the range it is given.
inline constexpr float kNearestReach = 1.2f;

/// Null when there is none. Of two equally near, the one who joined first. Neither search sees the stealthed.
const FighterPlace* FindNearest(std::span<const FighterPlace> byX, float x, float range, bool includeCamps);
/// Those strictly nearer than `range`, in order of joining.
std::vector<FighterPlace> FindWithin(std::span<const FighterPlace> byX, float x, float range, bool includeCamps);

}  // namespace velmora
