/*
 * Times one step of a fixed, crowded scene together with the building of its draw list. The scene
 * is written out here as XML, so the load does not shift with the game's own stages. Loading
 * happens before the timed loop and stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/world.h"

namespace velmora::bench {
namespace {

constexpr const char* kCrowdedField = R"xml(<Scene>
  <Camera layers="Default"/>
  <Camera ui="true" layers="UI" depth="1"/>
  <Repeat count="60">
    <Skeleton rig="firefox/firefox" animation="walk" at="$(i * 2 - 60) -15" order="$i">
      <ProgressBar sprite="bar_bg_plain" bar="bar_fill_red" size="120 24" scale=".05" at="0 12" order="200"/>
    </Skeleton>
  </Repeat>
  <Node layer="UI">
    <Repeat count="50"><Image sprite="ico_gem_n" at="$(i * 15) 300"/></Repeat>
    <Repeat count="30"><Button sprite="btn_green" literal="12345" at="$(i * 60 - 900) -400"/></Repeat>
    <Panel at="8000 0"><Repeat count="900"><Image sprite="ico_gem_n"/></Repeat></Panel>
  </Node>
</Scene>)xml";

/// Poses sixty fighters and turns them and a HUD into triangles, with a screen parked aside. The goal is 1 ms.
void DrawCrowdedField(benchmark::State& state) {
    // The runtime is built on the world, so the world is declared first and destroyed last.
    World world;
    Runtime runtime(world, {.size = {1920, 1080}});
    world.Scenes().AddFile("field.xml", kCrowdedField);
    world.LoadScene("field");
    DrawList list;
    for (auto _ : state) {
        runtime.Step();
        DrawCameras(list);
    }
    // Read from the list as the last iteration left it; a quad is four vertices.
    state.counters["quads"] = list.Vertices().size() / 4;
    state.counters["batches"] = list.Batches().size();
}
BENCHMARK(DrawCrowdedField)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
