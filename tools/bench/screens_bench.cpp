// Waiting and stutter: the launch, and the first opening of each screen. Every frame is drawn.
#include <algorithm>

#include "bench/bench_game.h"
#include "bench/measure.h"
#include "bench/windows.h"

namespace velmora::bench {
namespace {

using playtest::PreparedSave;

/// What the system spent on loading the program and its libraries.
const double kProgramLoadMs = ProcessCpuMs();

/// Start-up's fixed waits are counted in frames of 1/60 s, so the rest is whatever does not fit in those frames.
/// Only the first benchmark of a process finds the fonts, the sprites and OpenGL unopened.
void Launch(benchmark::State& state) {
    constexpr double kFrameMs = Runtime::kFrameTime * 1000;
    for (auto _ : state) {
        BenchGame game(PreparedSave::mid);
        game.drawing = Drawing::Pixels;
        const double start = WallMs();
        game.Launch();
        double beyondMs = kProgramLoadMs + WallMs() - start;
        const std::vector<double> frameMs = game.Costs(&FrameCost::wallMs);
        for (const double cost : frameMs) beyondMs -= std::min(cost, kFrameMs);
        state.SetIterationTime(beyondMs / 1000);
        state.counters = {{"beyond_waits_ms", beyondMs}, {"fixed_waits_ms", frameMs.size() * kFrameMs}};
    }
}
BENCHMARK(Launch)->Apply(Once);

using Moves = std::function<void(BenchGame&)>;

/// A new run of the game for each screen. The launch is drawn, so that the kept pages load when they do for a player;
/// of the way from the lobby only the last frame is.
void AddOpening(const std::string& name, Moves way, Moves opening) {
    const auto measure = [=](benchmark::State& state) {
        for (auto _ : state) {
            BenchGame game(PreparedSave::mid);
            game.drawing = Drawing::Pixels;
            game.EnterLobby();
            game.drawing = Drawing::Nothing;
            way(game);
            game.DrawOneFrame();
            game.drawing = Drawing::Pixels;
            game.ForgetFrames();
            opening(game);
            game->Wait(0.6);
            const double worstMs = std::ranges::max(game.Costs(&FrameCost::wallMs));
            state.SetIterationTime(worstMs / 1000);
            state.counters = {{"worst_frame_ms", worstMs},
                              {"main_thread_ms", std::ranges::max(game.Costs(&FrameCost::threadCpuMs))}};
        }
    };
    benchmark::RegisterBenchmark(("Open/" + name).c_str(), measure)->Apply(Once);
}

Moves Script(std::string commands) {
    return [=](BenchGame& game) { game.Play(commands); };
}

void FightToTheEnd(BenchGame& game) {
    game.StartStage(kOrdinaryStage);
    game.FinishBattle();
}

const bool kAreOpeningsAdded = [] {
    for (const WindowRoute& window : kWindows) AddOpening(window.name, Script(window.way), Script(window.opening));
    AddOpening("battle", Script("tap Lobby/Battle; wait 1; tap Ready; wait 1"),
               Script("tap Preparation/Start; wait 6"));
    AddOpening(
        "pause", [](BenchGame& game) { game.StartStage(kOrdinaryStage), game->Wait(3); }, Script("tap PauseButton"));
    AddOpening("result", FightToTheEnd, Script("wait 6"));
    return true;
}();

}  // namespace
}  // namespace velmora::bench
