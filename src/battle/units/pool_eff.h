// The pool of battle effects: words, hits, spells and the marks of skills. It registers them all when it starts.
#pragma once

#include "battle/units/pool_holder.h"

namespace velmora {

class Pool_Eff : public PoolHolder<Pool_Eff> {
public:
    bool isReady = false;

    void CreateEffPool(const Template& source, int count) { OwnPool()->Register(source, count); }

private:
    void OnStart() override;
    Routine Prepare();
};

}  // namespace velmora
