/*
 * Drives the game frame by frame. Run waits for the pacer, pumps the window's events, steps the
 * World, then builds the draw list and rasterises it. Without a window of its own, a caller uses
 * Step and the drawing methods directly, and the first Rasterise opens an off-screen window. The
 * draw list is kept between calls, so BuildDrawList has to come before any rasterising.
 */
#include "engine/runtime/runtime.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/assets/atlas.h"
#include "engine/base/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/page_textures.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/runtime/window.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_router.h"

namespace velmora {
namespace {

/// After a hitch the game slows down rather than jumps.
constexpr float kLongestFrame = 0.1f;

// A signal handler may do very little, so it only sets this flag, which Run reads once a frame.
volatile std::sig_atomic_t isSignalled = 0;

class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the previous one.
    float Wait() {
        const auto period =
            std::chrono::round<Clock::duration>(std::chrono::duration<double>(1.0 / Screen::FrameRate()));
        // Counting from the last due time keeps small delays from adding up: at 60 frames a
        // second, a frame 5 ms late is followed by a wait of about 11.7 ms. After a long stall the
        // due time is at most one period in the past, so frames do not rush to make up for all of
        // it.
        _due = std::max(_due + period, Clock::now() - period);
        std::this_thread::sleep_until(_due);
        const Clock::time_point previous = std::exchange(_last, Clock::now());
        return std::min(std::chrono::duration<float>(_last - previous).count(), kLongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace

Runtime::Runtime(World& world, RuntimeOptions options)
    : _world(world), _options(std::move(options)), _drawList(std::make_unique<DrawList>()) {
    Input::Reset();
    if (_options.windowed) {
        // Caught from here on, so that a signal during start-up is a proper quit too.
        const auto quit = [](int) { isSignalled = 1; };
        for (int signal : {SIGINT, SIGTERM}) std::signal(signal, quit);
        // So is a closed terminal, unless the game was started to outlive it.
        if (std::signal(SIGHUP, quit) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
        OpenWindow();
    }
    Screen::SetSize(_window ? _window->PixelSize() : _options.size);
}

// Defined here, where the types that the header only declares are complete.
Runtime::~Runtime() = default;

void Runtime::OpenWindow() {
    _window = std::make_unique<Window>(_options);
    for (const std::string& name : _options.keptAtlases) {
        for (const TexturePage& page : SpriteAtlas(name).Pages()) _window->GetRenderer().Pages().Keep(page);
    }
}

void Runtime::Step(float seconds) {
    _world.Step(seconds, [this] {
        if (beforeFrame) Guarded(beforeFrame);
        Input::BeginFrame();
        TouchRouter::Dispatch();
    });
}

int Runtime::Run() {
    if (!_options.windowed) throw Error("playing in real time needs a window");
    for (FramePacer pacer; !_world.IsQuitRequested();) {
        const float seconds = pacer.Wait();
        if (!_window->PumpEvents() || isSignalled) break;
        _world.SetPaused(_window->IsMinimised());
        // The pacer still sleeps and events are still pumped, so the loop neither spins nor misses
        // being restored.
        if (_window->IsMinimised()) continue;

        Screen::SetSize(_window->PixelSize());
        Step(seconds);
        // Asked after the step, so that the rectangle follows a field that has just moved or lost
        // the focus.
        const Ref<TextInput> field = TextInput::Focused();
        _window->SetTextField(field ? inspect::ScreenRect(field->GetNode()) : std::nullopt);
        BuildDrawList();
        Rasterise().Present();
        _window->GetRenderer().Pages().LoadAhead();
    }
    _world.DeliverQuit();
    return _world.ExitCode();
}

const DrawList& Runtime::BuildDrawList() {
    // Trimming comes before the list is built, not between building and drawing, when the list may
    // already refer to glyphs.
    GlyphAtlas::Get().Trim();
    DrawCameras(*_drawList);
    return *_drawList;
}

void Runtime::RasteriseAndWait() {
    Rasterise().Finish();
    _window->GetRenderer().Pages().LoadAhead();
}

void Runtime::SaveScreenshot(const std::string& path) {
    BuildDrawList();
    Rasterise().SavePng(path);
}

Renderer& Runtime::Rasterise() {
    // Once this has returned, _window is set, which RasteriseAndWait relies on.
    if (!_window) OpenWindow();
    _window->GetRenderer().Draw(*_drawList, GlyphAtlas::Get());
    return _window->GetRenderer();
}

}  // namespace velmora
