#include <benchmark/benchmark.h>

#include "bench/scratch_platform.h"
#include "engine/scene/world.h"
#include "tables/all_tables.h"

namespace velmora::bench {
namespace {

/// Opens, deciphers and parses all twenty baked tables, as start-up does. The goal is 100 ms.
void LoadAllTables(benchmark::State& state) {
    const ScratchPlatform platform;
    for (auto _ : state) {
        World world;
        CreateAllTables();
        if (const auto error = TableLoadError()) return state.SkipWithError(error->c_str());
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
