// A World under a UI camera, on a screen where one pixel is one UI unit, with a finger to touch it.
#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/world_test.h"

namespace velmora {

class UiTest : public BareWorldTest {
protected:
    void Load(const std::string& xml) {
        world.Scenes().AddFile("test.xml", R"(<Scene><Camera ui="true" layers="UI" depth="1"/>
            <Node layer="UI" with="UiWitness">)" +
                                               xml + "</Node></Scene>");
        world.LoadScene("test");
        Run(2);
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) runtime.Step();
    }

    /// At a point of UI space.
    void Finger(TouchPhase phase, Vec2 point, int id = 0) {
        Input::Post(TouchEvent{id, phase, point + Screen::Size() / 2.0f});
        Run(1);
    }
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }
    void Swipe(Vec2 from, Vec2 to, int frames = 10) {
        Finger(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) Finger(TouchPhase::Moved, Lerp(from, to, 1.0f * frame / frames));
        Finger(TouchPhase::Ended, to);
    }

    static Node& Named(std::string_view path) { return *Node::Root().Find(path); }
    template <class T>
    static T& The() {
        return *Node::Root().GetInChildren<T>(true);
    }

    Runtime runtime{world, {.size = {1920, 1080}}};
};

}  // namespace velmora
