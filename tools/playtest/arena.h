// A bare battle field for tests and benchmarks: the pools and the battle manager, with no scenery, board or cameras.
// The current World must already hold the tables and the player.
#pragma once

#include "battle/units/battle_field.h"
#include "battle/units/char_base.h"

namespace velmora::playtest {

class Arena {
public:
    /// A stage battle at speed 1.
    Arena();

    static BattleField& Field() { return BattleField::Current(); }
    /// At level 1, and owned by nobody, so that it has its row's stats.
    static Ref<CharBase> Spawn(bool isUnit, const CharInfo& row, float x);
    static Ref<CharBase> Spawn(bool isUnit, std::string_view charId, float x);
    /// It stands still, never strikes or evades, has no tribe or defence, and has kDummyHp.
    static Ref<CharBase> SpawnDummy(bool isUnit, float x);
    static constexpr double kDummyHp = 1e6;

    static void Step(int frames = 1);
    static void Wait(double seconds);
    /// False when the condition did not come to hold in that time.
    static bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// The templates of all fighters, bullets, bars, effects and numbers that are out of their pools, in name order.
    static std::vector<std::string> Spawned();
};

}  // namespace velmora::playtest
