// The one battle object, which lives for the whole run.
#pragma once

#include <memory>

#include "engine/scene/instance.h"

namespace velmora {

struct PvPUserInfo;

class BattleManager : public Persistent<BattleManager> {
public:
    /// The matched opponent; null before the first match of a run.
    std::shared_ptr<PvPUserInfo> otherPvPUserInfo;
};

}  // namespace velmora
