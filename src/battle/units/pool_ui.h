// The pool of list rows, cards and other widgets. It spawns any template of the scene files.
#pragma once

#include "battle/units/pool_holder.h"

namespace velmora {

class Pool_UI : public PoolHolder<Pool_UI> {};

}  // namespace velmora
