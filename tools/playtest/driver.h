// Plays the real game without a window, one fixed frame after another, through the same input path as a finger.
// Every operation throws Error when it does not hold, or when the game reports an error while it runs.
// Points are those of a screenshot: pixels from the top left corner.
#pragma once

#include <memory>
#include <string>

#include "app/session.h"
#include "playtest/monkey.h"
#include "playtest/prepared_saves.h"

namespace velmora::playtest {

struct DriverOptions {
    SessionOptions session{.platform = {.simulation = platform::Simulation{}}};
    /// Plain CSV files here take the place of the shipped tables.
    std::string tablesFolder;
    /// The player to start as, if the data folder has none yet.
    PreparedSave save = PreparedSave::none;
    /// Play on after an error that the game reports, as the real game does.
    bool ignoresErrors = false;
    /// A benchmark draws and times each frame here.
    std::function<void(Runtime&)> playFrame = [](Runtime& frames) { frames.Step(); };
};

class Driver {
public:
    static constexpr double kDefaultPatience = 30;

    /// Returns with the first scene started.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// These two end early if the game quits.
    void Step(int frames = 1);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const std::string& failure,
                   double seconds = kDefaultPatience);
    void WaitFor(const std::string& query, double seconds = kDefaultPatience);
    void MoveClock(double seconds);

    void Tap(const std::string& query);
    void Tap(Vec2 point);
    /// False, with nothing done, if the node is hidden or covered.
    bool TryTap(const std::string& query);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Back();
    void Monkey(int count);
    const std::map<std::string, int>& MonkeyVisits() const { return _monkey.Visits(); }

    bool IsOnScreen(const std::string& query);
    /// Holds if a visible label at or below the node reads the text.
    void Expect(const std::string& query, const std::string& text);
    /// One JSON line for each visible label, button and figure of the UI, each naming the shot when one is given.
    std::string Dump(const std::string& shot = {});
    void Shot(const std::string& path);

    void Quit();
    void Kill();
    /// Quits, and starts again on the same data folder.
    void Relaunch();
    bool IsRunning() const { return _session != nullptr; }
    bool IgnoresErrors() const { return _ignoresErrors; }
    /// The clock, or what it read when the game ended.
    DateTime Now() const;
    /// Throws once the game has ended.
    Session& Running();

private:
    void FailOnReportedErrors() const;
    void Swipe(Vec2 from, Vec2 to, int frames);

    SessionOptions _sessionOptions;
    std::function<void(Runtime&)> _playFrame;
    std::unique_ptr<Session> _session;
    DateTime _endTime;
    playtest::Monkey _monkey;
    bool _ignoresErrors;
    bool _isMonkeying = false;
};

}  // namespace velmora::playtest
