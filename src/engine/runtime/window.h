// The game's window, on the desktop or, for screenshots, off the screen.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"

struct SDL_Window;

namespace velmora {

class Renderer;
struct RuntimeOptions;

class Window {
public:
    /// Throws when there is no display or no OpenGL.
    explicit Window(const RuntimeOptions& options);
    ~Window();

    /// Posts what the player did to Input. False once the window has been asked to close.
    bool PumpEvents();
    bool IsMinimised() const;
    glm::ivec2 PixelSize() const;
    /// Turns typing on, with the input method's candidates beside this rectangle of the screen, or off.
    void SetTextField(const std::optional<Rect>& field);

    Renderer& GetRenderer() { return *_renderer; }

private:
    Vec2 PointSize() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Renderer> _renderer;
    std::optional<Rect> _textField;
};

}  // namespace velmora
