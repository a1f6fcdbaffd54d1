// A timed buff on the player as a whole. GameData keeps a list of them, which no rule reads.
#pragma once

#include "engine/base/date_time.h"
#include "player/gd_char.h"
#include "tables/rows/buff_info.h"

namespace velmora {

struct GD_Buff {
    std::string objectId;
    velmora::GetFrom GetFrom{};
    std::string BuffRewardId;
    int Count = 0;
    double Value = 0;
    velmora::BuffType BuffType{};
    DateTime EndDate{};
};

}  // namespace velmora
