// The pool of fighters, bullets and HP bars.
#pragma once

#include "engine/scene/instance.h"
#include "tables/rows/char_info.h"

namespace velmora {

class Pool_Char : public Persistent<Pool_Char> {
public:
    /// Registers the character's template and its bullets, each with that many copies preloaded.
    Routine _PrepareBattleCharAllPrefab(CharInfo charInfo, int count);
};

}  // namespace velmora
