// Books for bringing dead heroes back after a time. Nothing enters a hero, so they stay empty in play.
#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/ref.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"

namespace velmora {

class CharBase;

struct SpawnUnitInfo {
    GD_Char gd_char;
    CharInfo charInfo;
    DateTime date;
};

struct RegenLedger {
    /// Moves the hero's entry, if it has one, from `spawned` to `dead`.
    void NotifyDeath(Ref<CharBase> fighter);

    std::vector<SpawnUnitInfo> team, spawned, dead;
};

}  // namespace velmora
