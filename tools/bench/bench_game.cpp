/*
 * Plays the game through a script driver and keeps what each frame cost. Constructing only writes
 * the save into a scratch folder; Launch then creates the driver, so all play comes after it. The
 * driver is handed PlayFrame as its way to play a frame, and each call adds one entry to the list
 * that Costs reads.
 */
#include "bench/bench_game.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "battle/flow/battle_manager.h"
#include "bench/measure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "lobby/menu_manager.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "playtest/script.h"
#include "puzzle/puzzle_manager.h"

namespace velmora::bench {

BenchGame::BenchGame(playtest::PreparedSave save) {
    // The process id keeps parallel runs apart, but two objects in one process share this folder,
    // so one must be destroyed before the next is made.
    _options.session.platform.dataFolder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
    // The callback keeps `this`, so the object must stay at its address while the driver lives.
    _options.playFrame = [this](Runtime& frames) { PlayFrame(frames); };
    playtest::WritePreparedSave(save, _options.session.platform);
}

BenchGame::~BenchGame() {
    // Members outlive the destructor's body, so without this reset the game would still exist
    // while its folder is deleted.
    _driver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_options.session.platform.dataFolder, ignored);
}

void BenchGame::PlayFrame(Runtime& frames) {
    Log::SetEnabled(false);
    const FrameCost before{WallMs(), ThreadCpuMs(), ProcessCpuMs()};
    frames.Step();
    // The order of the enumerators matters: Pixels passes both tests, so the list is built before
    // it is rasterised.
    if (drawing >= Drawing::DrawList) frames.BuildDrawList();
    if (drawing >= Drawing::Pixels) frames.RasteriseAndWait();
    _frames.push_back(
        {WallMs() - before.wallMs, ThreadCpuMs() - before.threadCpuMs, ProcessCpuMs() - before.processCpuMs});
}

void BenchGame::Launch() {
    _driver.emplace(_options);
    _driver->WaitUntil([] { return static_cast<bool>(MenuManager::instance); }, "there is no lobby");
}

void BenchGame::EnterLobby() {
    Launch();
    _driver->Wait(2);
}

void BenchGame::Play(const std::string& commands) {
    std::istringstream script(ReplaceAll(commands, ";", "\n"));
    playtest::RunScript(_driver.value(), script, commands);
}

// Goes past PlayFrame, so its cost never enters the samples.
void BenchGame::DrawOneFrame() {
    Runtime& frames = _driver->Running().Frames();
    frames.BuildDrawList();
    frames.RasteriseAndWait();
}

void BenchGame::StartStage(int stage) {
    PPManager::SetStageAuto(1);
    GameData::instance->userInfo.CurrStage = stage;
    MenuManager::instance->LeaveForBattle();
    BattleManager::instance->StartStageBattle();
    _driver->WaitUntil([] { return !PuzzleManager::instance->IsLoading; }, "the battle does not start");
}

bool BenchGame::IsBattleOver() const {
    return !BattleManager::instance->isReady;
}

void BenchGame::FinishBattle(bool drawsSamples) {
    constexpr int kFramesBetweenSamples = 180;
    constexpr double kLongestSeconds = 600;
    int frame = 0;
    // The polling doubles as the sampling clock: the 180th check draws a frame, then the 360th,
    // each before asking whether the battle is over.
    const auto isOver = [&] {
        if (drawsSamples && ++frame % kFramesBetweenSamples == 0) DrawOneFrame();
        return IsBattleOver();
    };
    _driver->WaitUntil(isOver, "the battle does not end", kLongestSeconds);
}

void BenchGame::ReturnToLobby() {
    _driver->Wait(8);
    DrawOneFrame();
    if (_driver->IsOnScreen("StageClear/OpenCapsules")) Play("tap StageClear/OpenCapsules; wait 8");
    Play("tap Home; wait-for Lobby; wait 2");
}

// Empty right after ForgetFrames, and Median throws on an empty list.
std::vector<double> BenchGame::Costs(double FrameCost::* part) const {
    std::vector<double> costs;
    for (const FrameCost& frame : _frames) costs.push_back(frame.*part);
    return costs;
}

}  // namespace velmora::bench
