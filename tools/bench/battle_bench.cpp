#include <benchmark/benchmark.h>

#include "bench/scratch_platform.h"
#include "engine/scene/world.h"
#include "player/game_data.h"
#include "playtest/arena.h"
#include "tables/all_tables.h"
#include "tables/char_table.h"

namespace velmora::bench {
namespace {

using playtest::Arena;

/// One frame of two armies of all kinds of heroes, who are too tough to die. Half of them fight, and the rest march up.
/// The goal is well under 1 ms for 100 fighters. The field stays the same length, so among 400 each area blow also
/// strikes four times as many: set the time beside the count of live objects.
void BattleFrame(benchmark::State& state) {
    constexpr float kFieldLength = 140;
    const ScratchPlatform platform;
    World world;
    CreateAllTables();
    Node::Create("GameData")->Add<GameData>();
    const Arena arena;
    Arena::Field().ChangeBattleSpeed(1.3f);

    const int count = static_cast<int>(state.range());
    const std::span<const CharInfo> heroes = CharTable::instance->Heroes();
    for (int index = 0; index < count; ++index) {
        CharInfo row = heroes[index / 2 % heroes.size()];
        row.Hp = 1e9;
        const bool isUnit = index % 2 == 0;
        Arena::Spawn(isUnit, row, (isUnit ? -kFieldLength : kFieldLength) / 2 * index / count);
    }
    Arena::Wait(2);
    for (auto _ : state) Arena::Step();
    state.counters["objects"] = static_cast<double>(Arena::Spawned().size());
}
BENCHMARK(BattleFrame)->Arg(100)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
