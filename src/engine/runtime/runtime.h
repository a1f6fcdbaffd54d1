// The frame loop: it joins the window, the input, the World and the drawing. Make it before loading the first scene,
// so that the screen has its size. Without a window nothing is drawn, or even opened, until a screenshot is asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

class DrawList;
class Renderer;
class Window;
class World;

struct RuntimeOptions {
    bool windowed = false;
    bool fullscreen = false;
    glm::ivec2 size{1280, 720};
    std::string title;
    /// These are loaded in the background from the first frame on, in this order, and never released.
    std::vector<std::string> keptAtlases;
};

class Runtime {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    /// Throws Error, saying what is missing, when the window cannot be opened.
    Runtime(World& world, RuntimeOptions options);
    ~Runtime();

    /// Runs before each frame's input; the place to deliver the platform's answers.
    std::function<void()> beforeFrame;

    /// One frame, without drawing: the input posted so far, then the World's steps.
    void Step(float seconds = kFrameTime);
    /// Plays in real time until the World is asked to quit: by the game, by closing the window, or by SIGINT,
    /// SIGTERM or SIGHUP. It delivers "quitting" and returns the exit code.
    int Run();

    // The two halves of drawing a frame, apart so that each can be measured.
    const DrawList& BuildDrawList();
    /// Draws the list that was built last, and returns once its last pixel is done.
    void RasteriseAndWait();

    /// Draws the present state into a PNG file. Throws Error when it cannot.
    void SaveScreenshot(const std::string& path);

private:
    void OpenWindow();
    Renderer& Rasterise();

    World& _world;
    RuntimeOptions _options;
    std::unique_ptr<DrawList> _drawList;
    std::unique_ptr<Window> _window;
};

}  // namespace velmora
