/*
 * Opens an SDL window with an OpenGL renderer, on the desktop or off the screen, and passes its
 * events on to the input. The constructor sets up the allocator and SDL's video before it creates
 * the window, as the driver and the hints must be chosen by then. SDL measures windows in points
 * and the engine in pixels, so both sizes are kept apart and converted where they meet.
 */
#include "engine/runtime/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/base/error.h"
#include "engine/input/sdl_events.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"

namespace velmora {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to drivers that show nothing, and the game would run unseen.
void ChooseDriver(bool windowed) {
    if (windowed && IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (windowed && !x11 && !wayland) throw Error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries a list in order: with only WAYLAND_DISPLAY set, x11 fails and wayland is taken.
    // The override priority is needed because an environment variable would otherwise win over the
    // hint.
    const char* drivers = !windowed ? "offscreen" : wayland ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

/// Left to itself the allocator raises this limit as it goes, and then keeps the memory of every released texture.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // Blocks from 262144 bytes up get their own mapping, which goes back to the system when freed.
    // Setting the limit by hand also stops glibc from adjusting it.
    constexpr int kLargeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

/// It stays up for the rest of the run, because OpenGL drivers lose memory each time they are unloaded.
void StartVideo(bool windowed) {
    // The driver is chosen once, by the first window; later ones share it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    ChooseDriver(windowed);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise one finger would arrive both as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(fmt::format("cannot open the display: {}", SDL_GetError()));
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw Error(fmt::format("OpenGL is needed: {}", SDL_GetError()));
    // SDL can start with text input on. Off agrees with the empty _textField that SetTextField
    // compares against.
    SDL_StopTextInput();
}

}  // namespace

Window::Window(const RuntimeOptions& options) : _window(nullptr, SDL_DestroyWindow) {
    ReturnLargeBlocksToTheSystem();
    StartVideo(options.windowed);
    // A depth buffer is not used, and slows a software OpenGL down.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.windowed) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.windowed && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags));
    if (!_window) throw Error(fmt::format("cannot open a window (OpenGL is needed): {}", SDL_GetError()));
    if (options.windowed) SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.x, kSmallestWindow.y);
    _renderer = std::make_unique<Renderer>(_window.get(), options.windowed);
}

// Members go in reverse order, so the renderer is destroyed before the window it draws to.
Window::~Window() = default;

bool Window::PumpEvents() {
    bool staysOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The queue is still emptied after a quit, and the quit event is posted like the others.
        if (event.type == SDL_QUIT) staysOpen = false;
        PostSdlEvent(event, PointSize(), PixelSize());
    }
    return staysOpen;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetTextField(const std::optional<Rect>& field) {
    if (field == _textField) return;
    // Typing is switched only when a field appears or disappears; a field that moves just updates
    // the rectangle below.
    if (!field) SDL_StopTextInput();
    if (!_textField) SDL_StartTextInput();
    _textField = field;
    if (!field) return;
    const Vec2 pointsPerPixel = PointSize() / Vec2(PixelSize());
    // Screen rectangles count y upwards, SDL downwards from the top. With 2560x1440 pixels on
    // 1280x720 points, a field from (200, 100) to (600, 160) has its corner at (200, 1280) pixels,
    // so (100, 640) points.
    const glm::ivec2 corner = Vec2(field->min.x, PixelSize().y - field->max.y) * pointsPerPixel;
    const glm::ivec2 size = field->Size() * pointsPerPixel;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
}

}  // namespace velmora
