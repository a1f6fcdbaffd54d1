// The sum that every stat and buff rule comes down to.
#pragma once

#include <vector>

#include "tables/rows/buff_info.h"

namespace velmora {

/// The values of the buffs of one type whose target passes the test.
template <class Test>
double SumOfBuffs(const std::vector<BuffInfo>& buffs, BuffType type, Test isTarget) {
    double sum = 0;
    for (const BuffInfo& buff : buffs) {
        if (buff.BuffType == type && isTarget(buff.BuffTarget)) sum += buff.BuffValue;
    }
    return sum;
}

/// The types that research and level skills can raise on a fighter.
inline bool IsFighterStat(BuffType type) {
    return (type >= BuffType::Atk && type <= BuffType::Evade) || type == BuffType::Explore;
}

}  // namespace velmora
