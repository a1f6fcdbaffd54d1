// The living fighters of one side: in order of joining, and sorted by x for the target searches.
#pragma once

#include "battle/units/targeting.h"

namespace velmora {

using FighterList = std::vector<Ref<CharBase>>;

class SideList {
public:
    const FighterList& Fighters() const { return _fighters; }
    std::span<const FighterPlace> Places() const { return _places; }
    bool IsEmpty() const { return _fighters.empty(); }
    bool Contains(Ref<CharBase> fighter) const;
    Ref<CharBase> Camp() const;

    /// Does nothing for one who is listed already.
    void Add(Ref<CharBase> fighter);
    void Remove(Ref<CharBase> fighter);
    void Clear();
    /// Takes in the new place and visibility of a fighter last seen at `oldX`. False when it is not on this side.
    bool Update(const CharBase& fighter, float oldX);

private:
    FighterList _fighters;
    std::vector<FighterPlace> _places;
    int _joinedCount = 0;
};

}  // namespace velmora
