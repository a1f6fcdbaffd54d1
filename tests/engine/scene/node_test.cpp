/*
 * Checks the life of nodes and their components: callback order, references to destroyed nodes,
 * inherited transforms, scene changes, posted actions and pools. A component that writes each
 * callback to the diary shows when it ran, during a call such as SetActive or in the frame after
 * it. The pool tests tell reused copies from new ones by reference or by a tag left on them.
 */
#include "engine/pool/pool.h"
#include "engine/scene/instance.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/schema.h"
#include "engine/world_test.h"

namespace velmora {

// Writes a word for each callback. A test can set duringUpdate to act in the middle of the update
// step, and then "update" is not noted.
struct Witness : SingleInstance<Witness> {
    void OnLoad() override { Note("load"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { duringUpdate ? duringUpdate() : Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    std::function<void()> duringUpdate;
};
VELMORA_COMPONENT(Witness);

// Of two in successive scenes the first stays and the second gives way, which the held scene test
// relies on.
struct Keeper : Persistent<Keeper> {};
VELMORA_COMPONENT(Keeper);

namespace {

using NodeTest = BareWorldTest;

TEST_F(NodeTest, StepsRunInOrderAndFollowTheHierarchy) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetActive(false);
    const Ref<Node> child = Node::Create("Child", parent);
    child->Add<Witness>();
    RunFrames(1);
    // Under an inactive parent the component gets its load step and nothing more, though its
    // instance is already set.
    EXPECT_EQ(TakeDiary(), "load");
    EXPECT_TRUE(Witness::instance && child->ActiveSelf() && !child->ActiveInHierarchy());

    parent->SetActive(true);
    // Creating and enabling happen inside SetActive; the start step waits for the next frame.
    EXPECT_EQ(TakeDiary(), "create enable");
    RunFrames(1);
    parent->SetActive(false);
    parent->SetActive(true);
    RunFrames(1);
    // Turning the parent off and on repeats disable and enable but not start, which comes once.
    EXPECT_EQ(TakeDiary(), "start update late disable enable update late");

    world.DeliverQuit();
    parent->Destroy();
    EXPECT_EQ(TakeDiary(), "quit disable destroy");
}

TEST_F(NodeTest, ADeadRefStaysEmptyWhenItsPlaceIsTakenAgain) {
    const Ref<Node> dead = Node::Create("Dead");
    dead->Destroy();
    // Gives the destroyed node's place a frame to come free, so the next node can take it. The old
    // reference must stay empty even then.
    RunFrames(1);
    const Ref<Node> fresh = Node::Create("Fresh");
    EXPECT_FALSE(dead);
    EXPECT_TRUE(dead == nullptr && dead != fresh);
    EXPECT_THROW(dead->SetActive(false), Error);
}

TEST_F(NodeTest, AStepMayDestroyItselfAndItsNeighbourOrThrow) {
    Ref<Witness> witnesses[3];
    for (auto& witness : witnesses) witness = Node::Create("Witness")->Add<Witness>();
    // The first update destroys the second witness before its turn and then its own node, and
    // throws while its own function is still running. The third must still get its update, and the
    // error must be reported.
    witnesses[0]->duringUpdate = [&] {
        witnesses[1]->GetNode().Destroy();
        witnesses[0]->GetNode().Destroy();
        throw Error("boom");
    };
    // Discards the load, create and enable notes.
    TakeDiary();
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "start start start disable destroy disable destroy update late");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

TEST_F(NodeTest, TransformsAndLayersPassDownTheTree) {
    const Ref<Node> parent = Node::Create("Parent"), child = Node::Create("Child", parent);
    child->SetLocalPosition({1, 0, 2});
    EXPECT_EQ(child->Position(), Vec3(1, 0, 2));
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({-2, 2, 1});
    parent->SetLayer(LayerNamed("UI"));
    // The child's (1, 0) is scaled by -2 to (-2, 0), turned a quarter to (0, -2) and moved by 10
    // to (10, -2). Depth adds up to 2 + 1 = 3.
    EXPECT_LT(Distance(child->Position(), Vec3(10, -2, 3)), 1e-5);
    EXPECT_EQ(child->Layer(), LayerNamed("UI"));

    const Vec2 corner = child->LocalToWorld()({3, 4});
    // The parent's mirroring, turn and size must pass into the child's own transform; comparing a
    // point off the origin catches a loss that the position alone would hide.
    child->SetParentKeepingWorld({});
    EXPECT_LT(Distance(child->LocalToWorld()({3, 4}), corner), 1e-4);
    // Moving a node under its own child would close a loop in the tree, so it is refused.
    EXPECT_THROW(parent->SetParent(Node::Create("Inner", parent)), Error);
}

TEST_F(NodeTest, AHeldSceneWaitsAndOnlyKeptNodesSurviveIt) {
    world.Scenes().AddFile("first.xml", R"(<Scene><Keeper name="One"/><Node name="Old" tag="old"/></Scene>)");
    world.Scenes().AddFile("second.xml", R"(<Scene><Keeper name="Two"/><Witness active="false"/></Scene>)");
    world.LoadScene("first");
    RunFrames(1);
    // With activation withheld, progress stops at 0.9 and the old scene stays alive, however many
    // frames pass.
    const auto load = world.LoadSceneAsync("second", false);
    RunFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(Node::FindWithTag("old"));

    load->allowActivation = true;
    RunFrames(1);
    // The Witness in the new scene is inactive, yet loading alone sets its instance.
    EXPECT_TRUE(load->isDone && Witness::instance);
    EXPECT_EQ(world.ActiveScene(), "second");
    EXPECT_EQ(Keeper::instance->GetNode().name, "One");
    EXPECT_FALSE(Node::Root().Find("Two") || Node::Root().Find("Old"));
}

TEST_F(NodeTest, PostedActionsRunOneAFrameInOrder) {
    // Three actions and two frames: "c" has not run yet when the diary is read.
    for (const char* name : {"a", "b", "c"}) World::Post([name] { Note(name); });
    RunFrames(2);
    EXPECT_EQ(TakeDiary(), "a b");
}

TEST_F(NodeTest, APoolReusesCopiesHoldsItsLimitAndTakesEachBackOnce) {
    world.Scenes().AddFile("lib/a.xml", R"(<Scene><Templates><Witness name="Row"/></Templates></Scene>)");
    Pool& pool = *Pool::Create("UI");
    // The last argument is the limit: with two copies out, a third Spawn returns an empty
    // reference and does not throw.
    pool.Register(Template::Named("Row"), 1, 2);
    const Ref<Node> list = Node::Create("List");
    const Ref<Node> first = pool.SpawnAt("Row", {5, 6, 0}, list), second = pool.Spawn("Row", list);
    EXPECT_EQ(first->Path(), "List/Row(Clone)");
    EXPECT_EQ(first->Position(), Vec3(5, 6, 0));
    EXPECT_FALSE(pool.Spawn("Row"));

    // Marks this copy, so that getting it back later can be told from getting a new one.
    first->tag = "kept";
    EXPECT_TRUE(pool.Despawn(first));
    // Refuses both a copy already returned and a node that did not come from the pool.
    EXPECT_FALSE(pool.Despawn(first) || pool.Despawn(list) || first->ActiveSelf());
    // Destroying a copy outright frees its place under the limit, so two spawns succeed again: the
    // marked copy, then an unmarked one.
    second->Destroy();
    EXPECT_EQ(Pool::Named("UI").Spawn("Row")->tag, "kept");
    EXPECT_EQ(pool.Spawn("Row")->tag, "");
    EXPECT_THROW(pool.Spawn("Unknown"), Error);
}

TEST_F(NodeTest, ACrowdedSpawnSendsBackTheOldestNearCopyOfItsKindOnly) {
    world.Scenes().AddFile("lib/a.xml",
                           R"(<Scene><Templates><Witness name="Hit"/><Witness name="Word"/></Templates></Scene>)");
    Pool& pool = *Pool::Create("Eff");
    // The values are a distance, the number of copies allowed within it, and a kind. Hits and
    // words share the first two but are counted apart.
    const Pool::Crowding hits{3, 2, 1}, words{3, 2, 2};
    const Ref<Node> oldest = pool.SpawnAt("Hit", {0, 0, 0}, {}, hits);
    // Its depth of 5 does not make it far: nearness is judged by x and y, and a later hit at (-1,
    // 0) is about 2.24 away, under 3.
    const Ref<Node> younger = pool.SpawnAt("Hit", {1, 1, 5}, {}, hits);
    const Ref<Node> far = pool.SpawnAt("Hit", {10, 0, 0}, {}, hits);
    const Ref<Node> word = pool.SpawnAt("Word", {0, 0, 0}, {}, words);
    // Spawned without a crowding, it neither counts towards a kind nor is sent back for one.
    const Ref<Node> plain = pool.SpawnAt("Hit", {0, 0, 0});
    EXPECT_EQ(pool.Spawned().size(), 5u);

    // The oldest near copy of the kind goes back and is the one reused.
    const Ref<Node> newest = pool.SpawnAt("Hit", {-1, 0, 0}, {}, hits);
    EXPECT_EQ(newest, oldest);
    EXPECT_EQ(newest->Position(), Vec3(-1, 0, 0));
    EXPECT_EQ(pool.Spawned().size(), 5u);
    EXPECT_TRUE(pool.IsSpawned(younger) && pool.IsSpawned(far) && pool.IsSpawned(word) && pool.IsSpawned(plain));
    // The former oldest was spawned anew and is now the newest, so of the two near hits the
    // younger one goes next.
    EXPECT_EQ(pool.SpawnAt("Hit", {0, 0, 0}, {}, hits), younger);

    // Every template spawned with a kind counts towards it.
    const Ref<Node> hitAsWord = pool.SpawnAt("Hit", {0, 0, 0}, {}, words);
    // The word and the hit spawned as a word make two of that kind; the word is older, so it is
    // sent back and reused.
    EXPECT_EQ(pool.SpawnAt("Word", {0, 0, 0}, {}, words), word);
    EXPECT_TRUE(pool.IsSpawned(hitAsWord) && pool.IsSpawned(plain));
    EXPECT_EQ(pool.Spawned().size(), 6u);
}

}  // namespace
}  // namespace velmora
