// The real game with the shipped content at 1280x720, on a data folder that is removed afterwards. It is played through
// the play-script driver, and keeps what each frame cost.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace velmora::bench {

/// The prepared players have cleared it, so automatic mode is offered.
constexpr int kOrdinaryStage = 65;

/// Every benchmark is one run of the game, and sets its own time.
inline void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// How far each frame is taken.
enum class Drawing { Nothing, DrawList, Pixels };

struct FrameCost {
    double wallMs;
    double threadCpuMs;  ///< Without the rasteriser's threads.
    double processCpuMs;
};

class BenchGame {
public:
    /// Only prepares the save.
    explicit BenchGame(playtest::PreparedSave save);
    ~BenchGame();

    Drawing drawing = Drawing::Nothing;

    /// Returns at the first frame of the lobby.
    void Launch();
    /// Launches, and lets the lobby settle.
    void EnterLobby();
    /// Runs play-script commands, separated by semicolons.
    void Play(const std::string& commands);
    void DrawOneFrame();
    playtest::Driver* operator->() { return &_driver.value(); }

    /// From the lobby to the first frame in which the board can be played. Automatic mode plays it.
    void StartStage(int stage);
    bool IsBattleOver() const;
    /// Plays until the battle is decided, and draws a frame of it every few seconds when asked to.
    void FinishBattle(bool drawsSamples = false);
    /// From the battle's end, through its result screen.
    void ReturnToLobby();

    /// One part of the cost of each frame since the last ForgetFrames.
    std::vector<double> Costs(double FrameCost::* part) const;
    void ForgetFrames() { _frames.clear(); }

private:
    void PlayFrame(Runtime& frames);

    playtest::DriverOptions _options;
    std::optional<playtest::Driver> _driver;
    std::vector<FrameCost> _frames;
};

}  // namespace velmora::bench
