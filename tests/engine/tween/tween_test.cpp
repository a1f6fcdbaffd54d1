/*
 * Runs tweens on the nodes of a bare world and compares where the nodes end up and which
 * completion notes reach the diary. Time moves either in frames, 60 to the second, or in one long
 * step. The long steps show that time left over from one stage passes into the next.
 */
#include "engine/tween/tween.h"

#include "engine/world_test.h"

namespace velmora {
namespace {

using TweenTest = BareWorldTest;

TEST_F(TweenTest, EveryCurveIsContinuousAndEndsExactlyOnItsTarget) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.025) << EnumName(ease);
        }
        const Ref<Node> node = Node::Create("Mover");
        // Near 1e4 a float is too coarse for -3.3, so a curve that ended on from + (to - from)
        // would miss the exact comparison below.
        const Vec3 from(0.7f, 1e4f, 0), to(0.1f, -3.3f, 0);
        node->SetLocalPosition(from);
        const Tween tween = Tween::MoveLocal(node, to, 0.2f).With(ease);
        RunFrames(12);
        EXPECT_FALSE(tween.IsRunning());
        EXPECT_EQ(node->LocalPosition(), ease == Ease::Punch ? from : to) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(TweenTest, LapsesWithoutCompletingWhenCancelledOrWhenItsTargetDies) {
    const Ref<Node> doomed = Node::Create("Doomed"), stopped = Node::Create("Stopped");
    Tween::Scale(doomed, Vec3(2), 1).OnComplete([] { Note("doomed"); });
    Tween::Sequence(stopped, {Tween::MoveLocalX(stopped, 60, 1)}).OnComplete([] { Note("stopped"); });
    RunFrames(30);
    doomed->Destroy();
    Tween::CancelOn(stopped);
    RunFrames(60);
    EXPECT_EQ(TakeDiary(), "");
    EXPECT_NEAR(stopped->LocalPosition().x, 30, 1e-3);
}

TEST_F(TweenTest, ASequenceCarriesTimeOverAndEachStepStartsWhereTheLastEnded) {
    const Ref<Node> node = Node::Create("Mover");
    Tween::Sequence(node, {Tween::MoveLocalX(node, 10, 1).OnComplete([] { Note("out"); }), Tween::Wait(node, 1),
                           Tween::Path(node, {{20, 8, 0}, {30, 0, 0}}, 2)})
        .OnComplete([] { Note("done"); });
    // One second moves, one waits and one covers half of the path, whose two legs are equally
    // long, so the node is at the middle point.
    world.Step(3);
    EXPECT_EQ(node->Position(), Vec3(20, 8, 0));
    world.Step(5);
    EXPECT_EQ(node->Position(), Vec3(30, 0, 0));
    EXPECT_EQ(TakeDiary(), "out done");
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
    const Ref<Node> node = Node::Create("Mover");
    Tween::MoveLocalX(node, 8, 1);
    Tween::MoveLocalY(node, 8, 1).After(1).Repeat(Tween::kForever, true).Unscaled();
    Time::SetScale(0);
    // After the delay of 1, 3.25 remain: up, down, up, then a quarter of the way down from 8,
    // which is 6.
    world.Step(4.25f);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 6, 0));
}

}  // namespace
}  // namespace velmora
