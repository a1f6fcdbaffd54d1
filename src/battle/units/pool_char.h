// The pool of fighters, bullets and HP bars.
#pragma once

#include "battle/units/pool_holder.h"
#include "tables/rows/char_info.h"

namespace velmora {

class Pool_Char : public PoolHolder<Pool_Char> {
public:
    bool isReady = false;

    /// Registers the character's template and its bullets, each with that many copies preloaded.
    Routine _PrepareBattleCharAllPrefab(CharInfo charInfo, int count);
    void CreateCharPool(const Template& source, int count) { OwnPool()->Register(source, count); }

private:
    void OnStart() override { isReady = true; }
};

}  // namespace velmora
