/*
 * Posts touch and key events into the input queue and checks what successive frames show of them.
 * Events wait until BeginFrame(), which lets through only as much as keeps each phase or press
 * visible for a frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class InputTest : public testing::Test {
protected:
    // The input state is static and outlives a case, so it is cleared on both sides.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ASwipeWithinOneFrameStillShowsEveryPhase) {
    Input::Post(TouchEvent{0, TouchPhase::Began, {10, 10}});
    Input::Post(TouchEvent{0, TouchPhase::Moved, {20, 10}});
    Input::Post(TouchEvent{0, TouchPhase::Moved, {50, 15}});
    Input::Post(TouchEvent{0, TouchPhase::Ended, {50, 15}});

    Input::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 10));
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    // Two moves in a row are merged into one frame, and the delta runs from the start: (50, 15)
    // less (10, 10) is (40, 5).
    EXPECT_EQ(Input::Touches()[0].delta, glm::vec2(40, 5));
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, EachKeyPressCountsOnceAndAutoRepeatNever) {
    // The first press and the one posted after it count as two; the third event is marked as a
    // repeat and adds none.
    Input::PostKeyPress(Key::Escape);
    Input::Post(KeyEvent{Key::Escape, true});
    Input::Post(KeyEvent{Key::Escape, true, true});
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        Input::BeginFrame();
        presses += Input::KeyDown(Key::Escape);
    }
    EXPECT_EQ(presses, 2);
    // The second press has no release, so the key still counts as held.
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));
}

}  // namespace
}  // namespace velmora
