// The persistent master of a run: it loads the tables and keeps the buff records of the teams.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class GameMaster : public Persistent<GameMaster> {
public:
    void UpdateAllyBuffInfoList();
};

}  // namespace velmora
