// The result screen of a lost PvP battle.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class PvPLoseInfo : public SingleInstance<PvPLoseInfo> {
public:
    void InitPvPLoseInfo();
};

}  // namespace velmora
