/*
 * Checks when the scheduler steps coroutines, how waits end, and what stops or frees a routine.
 * The small routines write words to a shared diary, and TakeDiary hands back what has gathered
 * since it was last called, so each expectation covers just the frames run in between. Order
 * within a diary is the order of the steps.
 */
#include "engine/world_test.h"

namespace velmora {
namespace {

using RoutineTest = BareWorldTest;

// As a local of a coroutine it is destroyed with the coroutine's frame, which puts the moment of
// freeing in the diary.
struct NoteWhenFreed {
    ~NoteWhenFreed() { Note("freed"); }
};

// The wait sits in the loop's step clause, so the first note comes before any wait. The name is
// taken by value because the coroutine outlives the caller's argument.
Routine Tick(std::string name) {
    for (;; co_await NextFrame()) Note(name);
}

Routine NoteAfter(Seconds wait, std::string name) {
    co_await wait;
    Note(name);
}

// The call runs in the second step. If it stops this very routine, "after-call" still appears, as
// the code runs on to its next wait, but "never" does not.
Routine CallThenWait(std::function<void()> call) {
    const NoteWhenFreed guard;
    co_await NextFrame();
    call();
    Note("after-call");
    co_await NextFrame();
    Note("never");
}

Routine Await(Routine inner) {
    co_await inner;
    Note("outer");
}

// Waits a frame first, so the error arises in a scheduler step and not inside the call to Run.
Routine Throw() {
    co_await NextFrame();
    throw Error("boom");
}

struct Actor : Component {
    Routine Count() {
        for (;; co_await NextFrame()) Note(std::to_string(++count));
    }
    int count = 0;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndLaterOnesInStartOrder) {
    Scheduler::Run(Tick("a"));
    // "late" starts in the middle of this routine's step and notes itself at once, between "a" and
    // "after-call". From the next frame it comes after "b", which was started earlier.
    Scheduler::Run(CallThenWait([] { Scheduler::Run(Tick("late")); }));
    Scheduler::Run(Tick("b"));
    EXPECT_EQ(TakeDiary(), "a b");
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "a late after-call b");
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "a never freed b late");
}

TEST_F(RoutineTest, TimedWaitsFollowTheScaleWhileFrameWaitsGoOn) {
    Scheduler::Run(NoteAfter(Seconds(0.5), "half"));
    // At a sixtieth of a second a frame, 29 frames fall just short of the half second; the hundred
    // at scale 0 add nothing, and one more completes it.
    RunFrames(29);
    Time::SetScale(0);
    Scheduler::Run(NoteAfter(NextFrame(), "frame"));
    RunFrames(100);
    EXPECT_EQ(TakeDiary(), "frame");
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "half");
}

TEST_F(RoutineTest, AWaitThatAlreadyHoldsCostsNoFrame) {
    Scheduler::Run([]() -> Routine {
        // Neither a condition that already holds nor an empty handle suspends, so "at-once" is
        // noted before Run returns.
        co_await Until([] { return true; });
        co_await RoutineHandle();
        Note("at-once");
        co_await Scheduler::Run(NoteAfter(NextFrame(), "inner"));
        Note("outer");
    }());
    EXPECT_EQ(TakeDiary(), "at-once");
    RunFrames(2);
    EXPECT_EQ(TakeDiary(), "inner outer");
}

TEST_F(RoutineTest, StoppedByItselfOrItsCalleeItIsFreedOnlyOnceSuspended) {
    // A running coroutine cannot be destroyed under its own feet, so a stop from within takes
    // effect at its next wait.
    const auto stop = [] { Scheduler::Stop("job"); };
    const RoutineHandle own = Scheduler::Run(CallThenWait(stop), "job");
    RunFrames(3);
    EXPECT_EQ(TakeDiary(), "after-call freed");
    // The routine has already ended; stopping it again through the old handle adds nothing to the
    // diary.
    own.Stop();

    // The tag belongs to the outer routine while the stop comes from the inner one it awaits. Both
    // end, so "outer" is not noted.
    Scheduler::Run(Await(CallThenWait(stop)), "job");
    RunFrames(3);
    EXPECT_EQ(TakeDiary(), "after-call freed");

    Scheduler::Run(CallThenWait([] {
        // Here the stop comes from a routine started during the other's step, so it arrives while
        // that step is still under way.
        Scheduler::Run([]() -> Routine {
            Scheduler::StopAll();
            co_return;
        }());
    }));
    RunFrames(3);
    EXPECT_EQ(TakeDiary(), "after-call freed");
    EXPECT_EQ(Scheduler::Count(), 0);
}

TEST_F(RoutineTest, StopsByTagAndLayerAndSparesObjectRoutines) {
    const Ref<Actor> actor = Node::Create("Actor")->Add<Actor>();
    Scheduler::Run(Tick("a1"), "a", 1);
    Scheduler::Run(Tick("a2"), "a", 2);
    Scheduler::Run(Tick("b2"), "b", 2);
    Scheduler::Run(Tick("c3"), "c", 3);
    actor->StartRoutine(Tick("own"));
    // The cases act in turn on the same routines, so the survivors dwindle. The last one turns the
    // owner off and on, which ends the routine it started.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Scheduler::Stop("a", 1); }, "a2 b2 c3 own"},
        {[] { Scheduler::StopLayer(2); }, "c3 own"},
        {[] { Scheduler::StopAll(); }, "own"},
        {[&] { actor->SetActive(false), actor->SetActive(true); }, ""},
    };
    for (const auto& [stop, survivors] : cases) {
        stop();
        // Drops notes made before this frame, such as those of the first steps, so the next diary
        // names just the survivors.
        TakeDiary();
        RunFrames(1);
        EXPECT_EQ(TakeDiary(), survivors);
    }
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenWhenItDestroysTheOwnerItself) {
    const Ref<Actor> actor = Node::Create("Actor")->Add<Actor>();
    // Started through the scheduler and not the actor, yet it ends with the actor, whose count it
    // reads at each step.
    const RoutineHandle member = Scheduler::Run(actor->Count());
    actor->StartRoutine(CallThenWait([actor] { actor->GetNode().Destroy(); }));
    RunFrames(3);
    EXPECT_EQ(TakeDiary(), "1 2 after-call freed");
    EXPECT_FALSE(member.IsRunning());
}

TEST_F(RoutineTest, AnErrorEndsOnlyTheRoutineThatMetIt) {
    // The error also ends the routine awaiting the one that threw, as "outer" is missing, and it
    // is reported once.
    Scheduler::Run(Await(Throw()));
    Scheduler::Run(NoteAfter(NextFrame(), "other"));
    RunFrames(2);
    EXPECT_EQ(TakeDiary(), "other");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

TEST_F(RoutineTest, AHeldRoutineTakesNoStepAndSlowTicksAddUpToTheTime) {
    bool isHeld = true;
    Scheduler::Run(NoteAfter(NextFrame(), "released"), {.holdWhile = [&] { return isHeld; }});
    std::vector<float> ticks;
    // The vector comes in as a parameter: a capture would live in the temporary lambda, which is
    // gone before the coroutine's later steps.
    Scheduler::Run([](std::vector<float>* out) -> Routine {
        for (;;) out->push_back(co_await SlowTick());
    }(&ticks));
    RunFrames(60);
    EXPECT_EQ(TakeDiary(), "");
    // A seventh of a second is about 8.6 frames, and a tick can only end on a frame, hence the
    // tolerance of one frame.
    EXPECT_THAT(ticks, testing::AllOf(testing::SizeIs(7), testing::Each(testing::FloatNear(1 / 7.0f, 1 / 60.0f))));
    isHeld = false;
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "released");
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationButNotCancellingOrDestruction) {
    const Ref<Actor> actor = Node::Create("Actor")->Add<Actor>();
    // By the time the call runs it no longer counts as pending, so it notes "first".
    actor->Invoke("first", 0.1f, [&] { Note(actor->IsInvoking("first") ? "pending" : "first"); });
    actor->Invoke("cancelled", 0.1f, [] { Note("cancelled"); });
    actor->Invoke("late", 1, [] { Note("late"); });
    actor->CancelInvoke("cancelled");
    actor->SetActive(false);
    Scheduler::StopAll();
    // Half a second passes: enough for "first", while "late" is still waiting when its node is
    // destroyed.
    RunFrames(30);
    actor->GetNode().Destroy();
    RunFrames(60);
    EXPECT_EQ(TakeDiary(), "first");
}

}  // namespace
}  // namespace velmora
