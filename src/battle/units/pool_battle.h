// The pool of damage and heal numbers, background pieces and coins. It spawns any template of the scene files.
#pragma once

#include "battle/units/pool_holder.h"

namespace velmora {

class Pool_Battle : public PoolHolder<Pool_Battle> {};

}  // namespace velmora
