/*
 * Plays the game from outside: it finds nodes by query, posts touches, keys and text, and runs
 * frames so that the game takes them in. Input and waiting go through Step, which turns reported
 * errors and unexpected exits into exceptions. Once the game has quit there is no session, and
 * calls that need one throw through Running. Points given by callers have y growing downwards from
 * the top, while inspection and input count it upwards, hence the flips.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/format.h"
#include "engine/ui/inspect.h"
#include "engine/ui/touch_guard.h"
#include "engine/ui/touch_router.h"
#include "platform/services.h"
#include "playtest/node_query.h"
#include "tables/table.h"

namespace velmora::playtest {
namespace {

constexpr int kDragFrames = 12;

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * platform::Simulation::kFramesPerSecond));
}

std::vector<Ref<Node>> ShownNodes(const std::string& query) {
    std::vector<Ref<Node>> nodes = FindNodes(query);
    std::erase_if(nodes, [](const Ref<Node>& node) { return !inspect::IsOnScreen(*node); });
    return nodes;
}

std::string WhyNotShown(const std::string& query) {
    // Tells a query that matches nothing from one whose nodes are merely hidden.
    return Format(FindNodes(query).empty() ? "there is no node {0}" : "{0} is not on screen", query);
}

/// A screen that has just shown ignores touches for a moment.
bool IsHeld(Vec2 point) {
    // The point is in the space of the input, with y upwards, as inspect::TapPoint gives it.
    const Ref<Widget> widget = TouchRouter::WidgetAt(point);
    return widget && TouchGuard::Holds(widget->GetNode());
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _sessionOptions(options.session),
      _playFrame(options.playFrame),
      _monkey(*this, ~options.session.platform.simulation.value().seed),
      _ignoresErrors(options.ignoresErrors) {
    SetTableOverlay(options.tablesFolder);
    // Tables and save have to be in place before the session is created, because the game loads
    // from them.
    WritePreparedSave(options.save, options.session.platform);
    _session = std::make_unique<Session>(options.session);
    Step(2);  // one frame loads the scene, the next starts it
}

Driver::~Driver() = default;

void Driver::FailOnReportedErrors() const {
    if (!HasErrors()) return;
    // Takes all waiting errors and reports the first. They are taken even when errors are ignored,
    // so they do not turn up again at the next check.
    const std::string first = TakeErrors().front();
    if (!_ignoresErrors) throw Error("the game reported an error: " + first);
}

Session& Driver::Running() {
    if (!_session) throw Error("the game has quit");
    return *_session;
}

void Driver::Step(int frames) {
    // Ends early once the game has quit. After a relaunch the remaining frames run in the new
    // session.
    for (int frame = 0; frame < frames && _session; ++frame) {
        _playFrame(_session->Frames());
        FailOnReportedErrors();
        World& world = World::Get();
        if (!world.IsQuitRequested()) continue;
        // Read before the session is replaced or dropped, which takes the world with it.
        const int exitCode = world.ExitCode();
        // Only a normal exit during monkey play starts the game again. Any other exit closes it,
        // and one with a code other than 0 also throws.
        _isMonkeying&& exitCode == 0 ? Relaunch() : Quit();
        if (exitCode != 0) throw Error(Format("the game quit with exit code {0}", exitCode));
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& failure, double seconds) {
    // Running throws if the game quits during the wait, before the condition can touch a world
    // that is gone. The condition comes before the time check, so it may still come true on the
    // last frame, and a wait of 0 s tests it once.
    for (int frames = FramesIn(seconds); Running(), !condition(); --frames) {
        if (frames <= 0) throw Error(Format("{0} after {1} s", failure, seconds));
        Step();
    }
}

void Driver::WaitFor(const std::string& query, double seconds) {
    WaitUntil([&] { return IsOnScreen(query); }, query + " is not on screen", seconds);
}

// Moves the clock without running a frame, so the game notices only at the next Step.
void Driver::MoveClock(double seconds) {
    Running().Platform().AdvanceClock(TimeSpan::FromSeconds(seconds));
}

bool Driver::IsOnScreen(const std::string& query) {
    Running();
    return !ShownNodes(query).empty();
}

void Driver::Tap(const std::string& query) {
    if (!IsOnScreen(query)) throw Error(WhyNotShown(query));
    // Any shown match will do. Only when none takes the touch is the first one examined, to say
    // why.
    if (TryTap(query)) return;
    const Ref<Node> node = ShownNodes(query).front();
    if (const auto point = inspect::TapPoint(*node); point && IsHeld(*point)) {
        throw Error(query + " takes no touches yet");
    }
    const Rect rect = *inspect::ScreenRect(*node);
    // Whatever lies at the node's centre is named as the cover.
    const Ref<Node> cover = inspect::NodeAt(rect.Centre());
    throw Error(cover ? Format("{0} is covered by {1}", query, QueryFor(*cover)) : query + " takes no touches");
}

bool Driver::TryTap(const std::string& query) {
    Running();
    for (const Ref<Node>& node : ShownNodes(query)) {
        const auto point = inspect::TapPoint(*node);
        if (!point || IsHeld(*point)) continue;
        // Flipped here because Tap takes points with y downwards and flips them back when it posts
        // the touch.
        Tap(inspect::FlipY(*point));
        return true;
    }
    return false;
}

void Driver::Tap(Vec2 point) {
    // Without moves in between, this is a touch and a release, each with its own frame, and one
    // frame more.
    Swipe(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Swipe(from, to, kDragFrames);
}

void Driver::Swipe(Vec2 from, Vec2 to, int frames) {
    Running();
    // Both ends are checked before anything is posted, so a bad end point cannot leave a finger
    // down.
    for (const Vec2 point : {from, to}) {
        if (!Screen::Bounds().Contains(point)) throw Error(Format("{0} {1} is off the screen", point.x, point.y));
    }
    const auto touch = [this](TouchPhase phase, Vec2 point) {
        // The game may quit in the middle of the gesture, and then the rest of it is dropped.
        if (!_session) return;
        Input::Post(TouchEvent{.phase = phase, .position = inspect::FlipY(point)});
        Step();
    };
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The moves are evenly spaced and the last lands on the end point: of 12 frames, the third
        // is a quarter of the way.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touch(TouchPhase::Ended, to);
    Step();
}

void Driver::Type(const std::string& text) {
    Running();
    // "ab\ncd" is typed as ab, Enter, cd. A line break at the end leaves an empty last line, so
    // the typing ends with Enter.
    const std::vector<std::string> lines = Split(text, '\n');
    for (const std::string& line : lines) {
        if (!line.empty()) Input::Post(TextEvent{.text = line});
        // Compares addresses, not texts, because an earlier line may read the same as the last.
        if (&line != &lines.back()) Input::PostKeyPress(Key::Enter);
    }
    while (_session && Input::HasQueuedEvents()) Step();
    Step();
}

void Driver::Back() {
    for (const bool down : {true, false}) {
        // Only the press needs a running game. It may itself make the game quit, and then the
        // release is skipped without an error.
        if (down) Running();
        if (_session) Input::Post(KeyEvent{.key = Key::Escape, .down = down});
        Step();
    }
}

void Driver::Monkey(int count) {
    Running();
    // The monkey dismisses the quit question. After another way out, such as a refused consent, Step relaunches.
    _isMonkeying = true;
    // The flag must be cleared on failure too, or a later normal exit would relaunch the game
    // instead of closing it.
    try {
        _monkey.Play(count);
    } catch (...) {
        _isMonkeying = false;
        throw;
    }
    _isMonkeying = false;
}

void Driver::Expect(const std::string& query, const std::string& text) {
    if (!IsOnScreen(query)) throw Error(WhyNotShown(query));
    const std::vector<Ref<Node>> nodes = ShownNodes(query);
    std::vector<std::string> seen;
    for (const inspect::Item& item : inspect::VisibleItems()) {
        const auto holdsItem = [&item](const Ref<Node>& node) {
            // An item counts if it is the node itself or lies anywhere beneath it.
            return node == item.node || item.node->IsWithin(*node);
        };
        if (std::ranges::none_of(nodes, holdsItem)) continue;
        // The whole text must match. A button's text can match as well, though the message below
        // lists only labels.
        if (item.text == text) return;
        if (!item.isButton) seen.push_back("\"" + ReplaceAll(item.text, "\n", "\\n") + "\"");
    }
    throw Error(seen.empty() ? query + " shows no label" : Format("{0} reads {1}", query, Join(seen, ", ")));
}

// Gives one JSON object per line. Flags such as "covered" are written only when they apply, so a
// missing key means the plain case.
std::string Driver::Dump(const std::string& shot) {
    using Json = nlohmann::ordered_json;
    Running();
    std::string lines;
    const auto write = [&](const inspect::Item& item, std::string_view kind) {
        const bool hasText = kind != "figure";
        // The upper edge is max.y before the flip, so this corner comes out as the top left one
        // with y downwards.
        const Vec2 topLeft = inspect::FlipY({item.rect.min.x, item.rect.max.y});
        const Vec2 size = item.rect.max - item.rect.min;
        Json line{{"kind", kind}, {"path", QueryFor(*item.node)}};
        if (hasText) line["text"] = item.text;
        line["rect"] = {std::lround(topLeft.x), std::lround(topLeft.y), std::lround(size.x), std::lround(size.y)};
        if (hasText) line["shrink"] = std::round(item.shrink * 100.0) / 100;
        if (item.isCovered) line["covered"] = true;
        if (item.isClipped) line["clipped"] = true;
        if (!item.isInteractable) line["disabled"] = true;
        if (item.isInList) line["inList"] = true;
        if (!shot.empty()) line["shot"] = shot;
        // Bytes that are not valid UTF-8 are replaced, where the default would throw.
        lines += line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    };
    for (const inspect::Item& item : inspect::VisibleItems()) write(item, item.isButton ? "button" : "label");
    for (const inspect::Item& figure : inspect::VisibleFigures()) write(figure, "figure");
    return lines;
}

void Driver::Shot(const std::string& path) {
    // The error is deliberately not looked at: if the folder could not be made, saving the picture
    // fails and reports it.
    std::error_code reportedBySaving;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBySaving);
    Running().Frames().SaveScreenshot(path);
    FailOnReportedErrors();
}

DateTime Driver::Now() const {
    return _session ? platform::Current().clock.LocalNow() : _endTime;
}

void Driver::Quit() {
    // The time is kept before the session goes, since Now reads the running game's clock and
    // afterwards falls back on this value.
    _endTime = Now();
    _session.reset();
    // Checked once more, to catch errors reported while the game shut down.
    FailOnReportedErrors();
}

void Driver::Relaunch() {
    Quit();
    platform::Simulation& simulation = *_sessionOptions.platform.simulation;
    // The new session starts at the time when the old one ended. Otherwise the clock would jump
    // back to the start of the first. The prepared save is not written again, so the game's own
    // progress stays.
    simulation.now = _endTime;
    _session = std::make_unique<Session>(_sessionOptions);
    Step(2);
}

void Driver::Kill() {
    if (_session) _session->Abandon();
    Quit();
}

}  // namespace velmora::playtest
