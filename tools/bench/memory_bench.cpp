// The memory of a long evening's play. Run it alone: the peak is that of the whole process.
#include "bench/bench_game.h"
#include "bench/measure.h"
#include "bench/windows.h"
#include "core/popups/popup_manager.h"

namespace velmora::bench {
namespace {

constexpr int kBattles = 50;
constexpr int kBaselineBattle = 5;
constexpr int kStagesApart = 4;

void VisitEveryWindow(BenchGame& game) {
    for (const WindowRoute& window : kWindows) {
        game.Play(window.way);
        game.Play(window.opening);
        game->Wait(1);
        game.DrawOneFrame();
        const auto closeOne = [&] {
            if (PopupManager::instance->IsRootPopup()) return true;
            game.Play("back; wait 1");
            return false;
        };
        game->WaitUntil(closeOne, "the windows do not close", 1);
    }
}

/// Every window, and then stages from all over Easy, so that new landscapes and enemies keep coming.
void Memory(benchmark::State& state) {
    for (auto _ : state) {
        const double start = WallMs();
        BenchGame game(playtest::PreparedSave::late);
        game.drawing = Drawing::Pixels;
        game.Launch();
        game.drawing = Drawing::Nothing;
        game->Wait(2);
        VisitEveryWindow(game);
        double baselineMb = 0;
        for (int battle = 1; battle <= kBattles; ++battle) {
            game.StartStage(battle * kStagesApart - kStagesApart / 2);
            game.FinishBattle(true);
            game.ReturnToLobby();
            game.DrawOneFrame();
            game.ForgetFrames();
            if (battle == kBaselineBattle) baselineMb = ResidentMb();
        }
        state.SetIterationTime((WallMs() - start) / 1000);
        state.counters = {{"peak_mb", PeakResidentMb()},
                          {"battle_5_mb", baselineMb},
                          {"battle_50_mb", ResidentMb()},
                          {"growth_percent", (ResidentMb() / baselineMb - 1) * 100}};
    }
}
BENCHMARK(Memory)->Apply(Once);

}  // namespace
}  // namespace velmora::bench
