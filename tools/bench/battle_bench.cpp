// What a battle costs: a crowded frame without and with the rasteriser, and a whole stage with no drawing.
#include <benchmark/benchmark.h>

#include "battle/flow/battle_manager.h"
#include "bench/bench_game.h"
#include "bench/measure.h"
#include "bench/pixel_census.h"
#include "engine/base/error.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton.h"
#include "playtest/arena.h"
#include "puzzle/puzzle_manager.h"
#include "tables/char_table.h"

namespace velmora::bench {
namespace {

using playtest::Arena;
using playtest::PreparedSave;

constexpr double kCrowdSeconds = 20;
constexpr int kWholeFrames = 180;
constexpr int kFramesPerCensus = 30;

/// As translucent as a fallen fighter halfway through its fade.
constexpr float kFadingAlpha = 0.5f;

/// Fills the field from camp to camp with two armies of every kind of hero, too tough to die, and lets them meet.
/// When `fading`, each of them is drawn as if it had fallen and were fading, all at once.
void StartCrowdedBattle(BenchGame& game, int fighters, bool fading = false) {
    game.EnterLobby();
    game.StartStage(kOrdinaryStage);
    game->Wait(1);
    const BattleManager& battle = *BattleManager::instance;
    const Vec3 left = battle.GetPlayerCamp()->Position(), right = battle.GetEnemyCamp()->Position();
    const std::span<const CharInfo> heroes = CharTable::instance->Heroes();
    std::vector<Ref<CharBase>> crowd;
    for (int index = 0; index < fighters; ++index) {
        CharInfo row = heroes[index / 2 % heroes.size()];
        row.Hp = 1e9;
        const bool isUnit = index % 2 == 0;
        crowd.push_back(Arena::Spawn(isUnit, row,
                                     Lerp((left.x + right.x) / 2, isUnit ? left.x : right.x, 1.0f * index / fighters)));
    }
    game->Wait(4);
    if (!fading) return;
    for (const Ref<CharBase>& fighter : crowd) fighter->GetNode().GetInChildren<Skeleton>()->color.a = kFadingAlpha;
}

void RequireLiveBoard(const BenchGame& game) {
    if (game.IsBattleOver() || !PuzzleManager::instance->IsAuto) throw Error("the board is not being played");
}

struct Crowd {
    std::vector<double> frameMs;
    double objects, quads;
};

Crowd PlayCrowd(int fighters, bool fading = false) {
    BenchGame game(PreparedSave::mid);
    game.drawing = Drawing::DrawList;
    StartCrowdedBattle(game, fighters, fading);
    game.ForgetFrames();
    game->Wait(kCrowdSeconds);
    RequireLiveBoard(game);
    const DrawList& list = game->Running().Frames().BuildDrawList();
    return {game.Costs(&FrameCost::threadCpuMs), static_cast<double>(Arena::Spawned().size()),
            (list.Vertices().size() + list.OffscreenVertices().size()) / 4.0};
}

void Report(benchmark::State& state, const Crowd& crowd) {
    state.SetIterationTime(Median(crowd.frameMs) / 1000);
    state.counters = {{"median_ms", Median(crowd.frameMs)},
                      {"p99_ms", Percentile(crowd.frameMs, 0.99)},
                      {"objects", crowd.objects},
                      {"quads", crowd.quads}};
}

/// Update and draw list, in processor time. The fighters come on top of the stage's own and the summoned ones.
void BattleFrame(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range());
    for (auto _ : state) {
        const Crowd crowd = PlayCrowd(fighters);
        Report(state, crowd);
        if (fighters != 100) state.counters["times_100"] = Median(crowd.frameMs) / Median(PlayCrowd(100).frameMs);
    }
}
BENCHMARK(BattleFrame)->Arg(100)->Arg(400)->Apply(Once);

/// The same 100 fighters, every one of them fading.
void BattleFrameFading(benchmark::State& state) {
    for (auto _ : state) Report(state, PlayCrowd(static_cast<int>(state.range()), true));
}
BENCHMARK(BattleFrameFading)->Arg(100)->Apply(Once);

/// Each frame is played and drawn, and then its draw list is drawn again with nothing else. Every so often, outside
/// the times, a census counts where its pixels go.
void WholeFrame(benchmark::State& state, void (*reach)(BenchGame&)) {
    for (auto _ : state) {
        BenchGame game(PreparedSave::mid);
        reach(game);
        game.drawing = Drawing::Pixels;
        game->Wait(0.5);
        game.ForgetFrames();
        std::vector<double> replayMs;
        PixelCensus census;
        for (int frame = 0; frame < kWholeFrames; ++frame) {
            game->Step();
            const double start = WallMs();
            game->Running().Frames().RasteriseAndWait();
            replayMs.push_back(WallMs() - start);
            if (frame % kFramesPerCensus == 0) census.Add(TakePixelCensus(), 1.0 * kFramesPerCensus / kWholeFrames);
        }
        const std::vector<double> frameMs = game.Costs(&FrameCost::wallMs);
        state.SetIterationTime(Median(frameMs) / 1000);
        state.counters = {{"median_ms", Median(frameMs)},
                          {"p99_ms", Percentile(frameMs, 0.99)},
                          {"times_replay", Median(frameMs) / Median(replayMs)},
                          {"all_cores_ms", Median(game.Costs(&FrameCost::processCpuMs))},
                          {"main_ms", Median(game.Costs(&FrameCost::threadCpuMs))},
                          {"screens", census.screens},
                          {"batches", census.batches},
                          {"deepest_tile", census.deepestTile}};
        for (const auto& [kind, screens] : census.screensByKind) state.counters[kind] = screens;
    }
}
BENCHMARK_CAPTURE(WholeFrame, battle, [](BenchGame& game) {
    game.EnterLobby();
    game.StartStage(kOrdinaryStage);
    game->Wait(kCrowdSeconds);
    RequireLiveBoard(game);
})->Apply(Once);
BENCHMARK_CAPTURE(WholeFrame, battle_100, [](BenchGame& game) { StartCrowdedBattle(game, 100); })->Apply(Once);
BENCHMARK_CAPTURE(WholeFrame, battle_100_fading, [](BenchGame& game) {
    StartCrowdedBattle(game, 100, true);
})->Apply(Once);
BENCHMARK_CAPTURE(WholeFrame, lobby, [](BenchGame& game) { game.EnterLobby(); })->Apply(Once);
BENCHMARK_CAPTURE(WholeFrame, hero, [](BenchGame& game) {
    game.EnterLobby();
    game.Play("tap Lobby/Heroes; wait 1; tap Collection/jelly; wait 1");
})->Apply(Once);
BENCHMARK_CAPTURE(WholeFrame, preparation, [](BenchGame& game) {
    game.EnterLobby();
    game.Play("tap Lobby/Battle; wait 1; tap Ready; wait 1");
})->Apply(Once);

/// From leaving the lobby to the battle's end, loading and saving included.
void HeadlessStage(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game(PreparedSave::mid);
        game.EnterLobby();
        game.ForgetFrames();
        const double start = WallMs();
        game.StartStage(kOrdinaryStage);
        game.FinishBattle();
        const double seconds = (WallMs() - start) / 1000;
        const double playedSeconds = game.Costs(&FrameCost::wallMs).size() * Runtime::kFrameTime;
        state.SetIterationTime(seconds);
        state.counters = {{"played_s", playedSeconds}, {"times_real_time", playedSeconds / seconds}};
    }
}
BENCHMARK(HeadlessStage)->Apply(Once);

}  // namespace
}  // namespace velmora::bench
