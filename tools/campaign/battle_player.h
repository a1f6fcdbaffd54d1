// Plays one stage, from the lobby and back to it. The game offers automatic mode only on stages already won with three
// stars, so the moves are made by hand: always the one that the board would hint at, and the front deck's cards in
// turn.
#pragma once

#include "engine/base/reflect.h"
#include "online/pvp_user_info.h"

namespace velmora::playtest {
class Driver;
}

namespace velmora::campaign {

/// `automatic` does just what automatic mode does. `casual` also casts spells and buys mana upgrades; `keen` does so
/// and swipes twice as often.
VELMORA_ENUM(Skill, automatic, casual, keen);

struct BattleResult {
    bool isWin = false;
    int stars = 0;
    /// Real seconds at the normal speed, from the start of play to the fall of a camp.
    double seconds = 0;
    int gold = 0;
    /// The least share of its health that the player's camp had left.
    double campHealth = 1;
};

/// The stage must be open.
BattleResult PlayStage(playtest::Driver& game, int stageNum, Skill skill);
/// A battle in that channel against that opponent, from the lobby and back to it. Only `isWin` and `seconds` are set.
BattleResult PlayPvP(playtest::Driver& game, PvPChannelId channel, const PvPUserInfo& rival, Skill skill);

}  // namespace velmora::campaign
