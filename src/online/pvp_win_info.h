// The result screen of a won PvP battle.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class PvPWinInfo : public SingleInstance<PvPWinInfo> {
public:
    // Set by the battle's clock.
    int ClearStar = 1;
    int TotalMinute = 0;
    int TotalSecond = 0;

    void InitPvPWinInfo();
};

}  // namespace velmora
