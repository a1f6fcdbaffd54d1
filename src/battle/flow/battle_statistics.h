// Running totals of what each hero has done in battle, kept across runs. Nothing in the game shows them.
#pragma once

#include <vector>

#include "battle/units/battle_type.h"
#include "player/battle_stas_info.h"

namespace velmora {

class BattleStatistics {
public:
    /// PvP battles count under the stage list too. Any other type is refused with a line in the log.
    void Add(BattleType type, const BattleStasInfo& newInfo);
    BattleStasInfo Totals(BattleType type, const std::string& objectId) const;

    void Load();
    /// Does nothing before the first load, which would wipe the stored totals.
    void Save() const;

    std::vector<BattleStasInfo> stage, pvp, elite;

private:
    bool _isLoaded = false;
};

}  // namespace velmora
