/*
 * Holds the same fighters in two vectors, one in order of joining and one sorted by x, which Add,
 * Remove and Clear change together. A place stores its own x and stealth, so Update has to follow
 * each change of these or searches see old values.
 */
#include "battle/units/side_list.h"

#include "battle/units/char_base.h"

namespace velmora {

bool SideList::Contains(Ref<CharBase> fighter) const {
    return std::ranges::find(_fighters, fighter) != _fighters.end();
}

Ref<CharBase> SideList::Camp() const {
    const auto camp = std::ranges::find_if(_fighters, [](Ref<CharBase> fighter) { return fighter->IsCamp(); });
    return camp == _fighters.end() ? Ref<CharBase>() : *camp;
}

void SideList::Add(Ref<CharBase> fighter) {
    if (Contains(fighter)) return;
    _fighters.push_back(fighter);
    const FighterPlace place{fighter->ListedX(), _joinedCount++, fighter->IsCamp(), fighter->IsStealth(), fighter};
    // A newcomer goes behind those at the same x: joining at 2 among 1, 2 and 5, it becomes the
    // third.
    _places.insert(std::ranges::upper_bound(_places, place.x, {}, &FighterPlace::x), place);
}

void SideList::Remove(Ref<CharBase> fighter) {
    std::erase(_fighters, fighter);
    std::erase_if(_places, [fighter](const FighterPlace& place) { return place.fighter == fighter; });
}

void SideList::Clear() {
    _fighters.clear();
    _places.clear();
    _joinedCount = 0;
}

bool SideList::Update(const CharBase& fighter, float oldX) {
    // The search compares floats exactly, so oldX must be the very value stored last. Fighters
    // that share it are told apart by address.
    auto place = std::ranges::lower_bound(_places, oldX, {}, &FighterPlace::x);
    while (place != _places.end() && place->x == oldX && place->fighter != &fighter) ++place;
    if (place == _places.end() || place->x != oldX) return false;

    const float x = place->x = fighter.ListedX();
    place->isStealth = fighter.IsStealth();
    // A step overtakes few others, if any.
    for (; place != _places.begin() && place[-1].x > x; --place) std::swap(place[-1], *place);
    for (; place + 1 != _places.end() && place[1].x < x; ++place) std::swap(place[1], *place);
    return true;
}

}  // namespace velmora
