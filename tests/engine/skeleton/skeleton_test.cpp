/*
 * Checks skeletal animation on a small hand-made rig: events, queueing, fading, slot positions,
 * drawing and the byte form. The fixture subscribes the diary to the skeleton's events, and a
 * helper advances a chosen stretch of animation in a single world step, so that one step can pass
 * many events or whole rounds. Handlers change, switch off or destroy the skeleton while it is
 * still sending.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/assets/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/world_test.h"

namespace velmora {
namespace {

using enum Rig::Channel;
using enum Rig::Easing;

/// A body with an arm two units up; "swing" turns the arm a quarter turn in one second.
Rig TestRig() {
    // The parts keep this frame's address after the function returns, so it has to be static.
    static const SpriteFrame frame;
    Rig rig;
    rig.bones = {{.name = "body"}, {.name = "arm", .parent = 0, .offset = {0, 2}}};
    // Skins are bits by index: 0b10 gives the arm's part to skin "2" alone.
    rig.parts = {{.bone = 0, .min = {-1, 0}, .max = {1, 2}, .frame = &frame},
                 {.bone = 1, .min = {0, 0}, .max = {3, 1}, .skins = 0b10, .frame = &frame}};
    // At rest the hand is at (0, 2) + (3, 0) = (3, 2); after the quarter turn it is at (0, 5). The
    // chest follows no bone.
    rig.slots = {{"Hand", 1, {3, 0}}, {"Chest", Rig::kNone, {1, 1}}};
    rig.skins = {"1", "2"};
    rig.reach = 6;
    rig.animations = {{.name = "swing",
                       .duration = 1,
                       .timelines = {{.bone = 1, .channel = Rotate, .keys = {{0, 0}, {1, 90, Linear}}}},
                       .events = {{0, "start"}, {0.25f, "hit1"}, {0.5f, "hit2"}, {1, "done"}}},
                      {.name = "idle", .duration = 1, .events = {{0.5f, "breath"}}},
                      {.name = "large", .duration = 1, .scale = 2}};
    return rig;
}

class SkeletonTest : public BareWorldTest {
protected:
    SkeletonTest() {
        skeleton->SetRig(std::make_shared<Rig>(TestRig()));
        skeleton->Subscribe(Note);
    }

    /// In one frame, however long.
    std::string EventsIn(float seconds) {
        // A power of two, so scaling and stepping stay exact: 0.125 seconds gives a scale of 8,
        // and an event at 0.25 is met on time.
        constexpr float kFrame = 1.0f / 64;
        skeleton->timeScale = seconds / kFrame;
        world.Step(kFrame);
        return TakeDiary();
    }

    void On(std::string name, std::function<void()> react) {
        // Copies the name and the function, since the handler outlives this call. Objects the
        // function itself captured by reference must still be alive.
        skeleton->Subscribe([=](const std::string& event) {
            if (event == name) react();
        });
    }

    void ExpectSlot(const char* name, Vec2 expected) {
        EXPECT_LT(Distance(skeleton->SlotWorldPosition(*skeleton->FindSlot(name)), expected), 0.001f) << name;
    }

    // Both members are set up before the constructor's body uses them, the node first because the
    // skeleton is added to it.
    Ref<Node> node = Node::Create("Figure");
    Ref<Skeleton> skeleton = node->Add<Skeleton>();
};

TEST_F(SkeletonTest, OneShotSendsEachEventOnceWithItsLastFrame) {
    skeleton->SetAnimation(0, "swing", false);
    EXPECT_EQ(EventsIn(0.125f), "start");
    EXPECT_EQ(EventsIn(0.125f), "hit1");
    // A step of no length must not send "hit1" again, although time stands right on it.
    EXPECT_EQ(EventsIn(0), "");
    EXPECT_EQ(EventsIn(5), "hit2 done");
    EXPECT_EQ(EventsIn(5), "");
    // After its end the one-shot holds its last pose, with the arm turned.
    ExpectSlot("Hand", {0, 5});
}

TEST_F(SkeletonTest, OneStepPassesSeveralLoopsInOrder) {
    skeleton->SetAnimation(0, "swing", true);
    // Two whole rounds and a quarter: "done" of one round comes before "start" of the next, and
    // the event exactly at 0.25 is included.
    EXPECT_EQ(EventsIn(2.25f), "start hit1 hit2 done start hit1 hit2 done start hit1");
}

TEST_F(SkeletonTest, QueueFollowsTheCurrentRoundAndSetEmptiesIt) {
    skeleton->SetAnimation(0, "swing", true);
    skeleton->AddAnimation(0, "idle", true, 0.5f);
    // The round ends at 1 and the delay adds 0.5, so idle starts at 1.5 and its "breath" falls at
    // 2. Swing sends no events of another round meanwhile.
    EXPECT_EQ(EventsIn(1.75f), "start hit1 hit2 done");
    EXPECT_EQ(EventsIn(0.25f), "breath");

    skeleton->AddAnimation(0, "large", false);
    // Drops the queued "large", so idle is still the current animation nine seconds later.
    skeleton->SetAnimation(0, "idle", false);
    EXPECT_EQ(EventsIn(9), "breath");
    EXPECT_EQ(skeleton->AnimationName(), "idle");
}

TEST_F(SkeletonTest, HandlerThatSetsAnAnimationEndsTheOldOne) {
    On("hit1", [&] { skeleton->SetAnimation(0, "idle", true); });
    skeleton->SetAnimation(0, "swing", true);
    // The rest of the step is not passed on to idle, or "breath" would already appear here.
    EXPECT_EQ(EventsIn(3), "start hit1");
    EXPECT_EQ(EventsIn(0.5f), "breath");
}

TEST_F(SkeletonTest, HandlerMayDeactivateOrDestroyTheNode) {
    On("hit1", [&] { node->SetActive(false); });
    On("breath", [&] { node->Destroy(); });
    skeleton->SetAnimation(0, "swing", true);
    // Once the handler has switched the node off, the remaining events of the same step are
    // dropped.
    EXPECT_EQ(EventsIn(3), "start hit1");

    node->SetActive(true);
    skeleton->SetAnimation(0, "idle", true);
    // Three seconds hold three breaths, but the node is destroyed at the first, while the skeleton
    // is still in the middle of its step.
    EXPECT_EQ(EventsIn(3), "breath");
    EXPECT_FALSE(skeleton);
}

TEST_F(SkeletonTest, ThrowingHandlerLosesNoLaterEvent) {
    // Asking for an unknown animation throws inside the handler; the error is collected and swing
    // plays on.
    On("hit1", [&] { skeleton->SetAnimation(0, "absent", false); });
    skeleton->SetAnimation(0, "swing", false);
    EXPECT_EQ(EventsIn(1), "start hit1 hit2 done");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no animation \"absent\"")));
}

TEST_F(SkeletonTest, SlotsFollowMirroringTheNodeAndTheAnimationsSize) {
    node->SetLocalPosition({10, 20, 0});
    node->SetLocalScale(2);
    skeleton->flipX = true;
    // Mirrored, (3, 2) becomes (-3, 2); doubled by the node it is (-6, 4), and moved by (10, 20)
    // it is (4, 24).
    ExpectSlot("Hand", {4, 24});
    ExpectSlot("Chest", {8, 22});
    skeleton->SetAnimation(0, "large", false);
    // The animation's scale doubles the offset again to (-12, 8), and it applies to the chest too,
    // though that has no bone.
    ExpectSlot("Hand", {-2, 28});
    ExpectSlot("Chest", {6, 24});
}

TEST_F(SkeletonTest, ChangeOfAnimationFadesButNotAcrossARespawn) {
    for (const bool respawned : {false, true}) {
        skeleton->SetAnimation(0, "swing", false);
        EventsIn(1);
        node->SetActive(!respawned);
        node->SetActive(true);
        skeleton->SetAnimation(0, "idle", true);
        // Right after the change the fade still shows swing's last pose. After a respawn there is
        // nothing to fade from, so the rest pose appears at once.
        ExpectSlot("Hand", respawned ? Vec2(3, 2) : Vec2(0, 5));
        EventsIn(Track::kFadeSeconds);
        ExpectSlot("Hand", {3, 2});
    }
}

TEST_F(SkeletonTest, DrawsThePartsOfItsSkinWhileInView) {
    const auto vertices = [&] {
        DrawList list;
        list.SetContext({}, {{-10, -10}, {10, 10}}, 1);
        skeleton->Draw(list);
        return list.Vertices().size();
    };
    const size_t onePart = vertices();
    EXPECT_GT(onePart, 0u);
    skeleton->SetSkin("2");
    // An unknown skin leaves the current one in place, so body and arm are both drawn below.
    skeleton->SetSkin("absent");
    EXPECT_EQ(vertices(), 2 * onePart);
    node->SetLocalX(50);
    EXPECT_EQ(vertices(), 0u);
}

TEST_F(SkeletonTest, OnAScreenAPartCanLieBehindItsParent) {
    const auto camera = Node::Create("Camera")->Add<Camera>();
    camera->isUi = true;
    const auto part = Node::Create("Part", node)->Add<Skeleton>();
    // The child gets no order of its own here and must come out ahead of its parent in the staged
    // list.
    skeleton->sortingOrder = 1;
    const auto staged = Stage(*camera);
    ASSERT_EQ(staged.size(), 2u);
    EXPECT_EQ(staged.front().drawable, &*part);
}

TEST(Rig, RefusesTruncatedBytesAndWildIndices) {
    Rig rig = TestRig();
    const std::string bytes = rig.Serialize();
    EXPECT_EQ(Rig::Deserialize(bytes, "rig").Serialize(), bytes);
    // Tries every shorter prefix, the empty one included, so a cut in the middle of any field must
    // be refused.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Rig::Deserialize(bytes.substr(0, size), "rig"), std::runtime_error) << size;
    }
    // The rig has bones 0 and 1, so 2 is the first index out of range. Writing it succeeds;
    // reading it back must throw.
    rig.animations[0].timelines[0].bone = 2;
    EXPECT_THROW(Rig::Deserialize(rig.Serialize(), "rig"), std::runtime_error);
}

}  // namespace
}  // namespace velmora
