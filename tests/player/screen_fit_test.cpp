/*
 * Resizes the screen through several widths and checks that a fitted node stands at its own place
 * or at the shifted one by the current width alone, whatever widths came before.
 */
#include "player/screen_fit.h"

#include "engine/render/screen.h"
#include "engine/ui/widget.h"
#include "support/platform_test.h"

namespace velmora {
namespace {

using ScreenFit = test::PlatformTest;

TEST_F(ScreenFit, ResizingTheWindowNeverAddsTheOffsetsUp) {
    const glm::ivec2 before(Screen::Width(), Screen::Height());
    Screen::SetSize({2400, 1080});
    Node::Create("Watcher")->Add<MyScreenSizeManager>();
    const Ref<Node> node = Node::Create("Corner");
    node->SetLocalPosition({100, 200, 0});
    node->Add<Widget>();
    const auto fit = node->Add<IPhoneXLandscapeRatio>();
    fit->useTopOffset = fit->useLeftOffset = true;
    fit->topOffsetValue = 45;
    fit->leftOffsetValue = fit->rightOffsetValue = 20;

    for (const int width : {2400, 2500, 2520, 1920, 2052, 2400}) {
        Screen::SetSize({width, 1080});
        Step(2);
        // The bound is strict, so 2052 itself leaves the node unshifted. Going from 2400 to 2500
        // would give x = 128 instead of 114 if the shift were added again.
        EXPECT_EQ(Vec2(node->LocalPosition()), width > 2052 ? Vec2(114, 169) : Vec2(100, 200)) << width;
    }
    Screen::SetSize(before);
}

}  // namespace
}  // namespace velmora
