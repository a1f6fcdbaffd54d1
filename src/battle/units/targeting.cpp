/*
 * Searches places sorted by x, walking outwards from a point, first right and then left, until one
 * is too far. The sorting is a precondition, since both the binary search and the early stop rely
 * on it.
 */
#include "battle/units/targeting.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

bool IsVisible(const FighterPlace& place, bool includeCamps) {
    return !place.isStealth && (includeCamps || !place.isCamp);
}

/// Walks away from x on both sides, for as long as `visit` answers true.
template <class Visit>
void SpreadFrom(std::span<const FighterPlace> byX, float x, Visit visit) {
    // Places exactly at x belong to the right walk alone, so none is visited twice.
    const auto middle = std::ranges::lower_bound(byX, x, {}, &FighterPlace::x);
    for (auto right = middle; right != byX.end() && visit(*right, right->x - x);) ++right;
    for (auto left = middle; left != byX.begin() && visit(left[-1], x - left[-1].x);) --left;
}

}  // namespace

const FighterPlace* FindNearest(std::span<const FighterPlace> byX, float x, float range, bool includeCamps) {
    const FighterPlace* nearest = nullptr;
    float reach = range * kNearestReach;
    SpreadFrom(byX, x, [&](const FighterPlace& place, float distance) {
        if (distance > reach) return false;
        if (IsVisible(place, includeCamps) && (!nearest || distance < reach || place.order < nearest->order)) {
            nearest = &place;
            // Shrinks the search: after a hit at distance 4, one at 5 ends the walk, while one at
            // 4 on the left still wins if it joined earlier.
            reach = distance;
        }
        return true;
    });
    return nearest;
}

std::vector<FighterPlace> FindWithin(std::span<const FighterPlace> byX, float x, float range, bool includeCamps) {
    std::vector<FighterPlace> found;
    SpreadFrom(byX, x, [&](const FighterPlace& place, float distance) {
        if (distance < range && IsVisible(place, includeCamps)) found.push_back(place);
        return distance < range;
    });
    // The walk yields right before left, hence the sorting.
    std::ranges::sort(found, {}, &FighterPlace::order);
    return found;
}

}  // namespace velmora
