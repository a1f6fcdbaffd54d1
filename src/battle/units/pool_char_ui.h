// The pool of figures and hit effects that are shown on screens.
#pragma once

#include <functional>

#include "battle/units/pool_holder.h"

namespace velmora {

class Pool_CharUI : public PoolHolder<Pool_CharUI> {
public:
    using Spawned = std::function<void(Ref<Node>)>;

    /// Calls back in its first step, and never for a figure that does not exist.
    Routine _SpawnSkeletonCharUI(std::string animCharId, Ref<Node> parentTr, Spawned callback);
    Routine _SpawnSkeletonHitEffUI(std::string hitEffName, Ref<Node> parentTr, Spawned callback);
    void DespawnSkeletonCharUI(Ref<Node> tr) { OwnPool()->Despawn(tr); }
    void CreateCharUIPool(const Template& source, int count) { OwnPool()->Register(source, count); }

private:
    void OnStart() override;
    Routine PrepareHeroes();
};

}  // namespace velmora
