/*
 * Checks how coroutines started on a component move on with the frames, wait, nest, stop and fail.
 * Tests make a Host on a new object, start its routines and advance them with RunFrames. The
 * routines append a line to steps at the points they reach, so that list shows both their order
 * and how far they got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> steps;

    // Needs as many frames after its start as the count given: with 2, "step 0" is written at
    // once, "step 1" on the first frame and "done" on the second.
    Routine Counting(int frames) {
        for (int i = 0; i < frames; ++i) {
            steps.push_back("step " + std::to_string(i));
            co_await NextFrame{};
        }
        steps.push_back("done");
    }
    Routine Timed(float seconds) {
        steps.push_back("before wait");
        co_await WaitForSeconds{seconds};
        // The frame number goes into the text so that a test can pin the exact frame on which the
        // wait ended.
        steps.push_back("after wait at frame " + std::to_string(Time::FrameCount()));
    }
    Routine Child() {
        steps.push_back("child begins");
        co_await NextFrame{};
        steps.push_back("child ends");
    }
    Routine Parent() {
        steps.push_back("parent begins");
        co_await Child();
        steps.push_back("parent goes on");
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("routine boom");
    }
    // Takes the handle's address, because the caller's handle is assigned only once StartRoutine
    // has returned. The first wait puts off reading it until then.
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame{};
        StopRoutine(*self);
        // Still reached: stopping from inside does not cut the routine off at the call, only at
        // its next co_await.
        steps.push_back("after own stop, to the next wait");
        co_await NextFrame{};
        steps.push_back("never");
    }
};

} // namespace

class RoutineTest : public EngineFixture {
protected:
    Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnce) {
    Host* h = MakeHost();
    RoutineHandle handle = h->StartRoutine(h->Counting(2));
    EXPECT_EQ(h->steps, (std::vector<std::string>{"step 0"}));
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(2);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"step 0", "step 1", "done"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitForSecondsCountsGameTime) {
    Host* h = MakeHost();
    RunFrames(1);
    h->StartRoutine(h->Timed(0.5f)); // started after frame 1, at game time 1/60: due at 31/60
    // Frame 30 brings game time to 30/60, one frame short of the due time, so only the first line
    // is there.
    RunFrames(29);
    EXPECT_EQ(h->steps.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(h->steps.back(), "after wait at frame 31");
}

TEST_F(RoutineTest, StopEndsItForGood) {
    Host* h = MakeHost();
    RoutineHandle handle = h->StartRoutine(h->Counting(5));
    RunFrames(1);
    h->StopRoutine(handle);
    // Stopping also empties the caller's handle, which then tests false.
    EXPECT_FALSE(handle);
    RunFrames(5);
    // The start wrote "step 0" and the single frame "step 1"; five more frames add nothing.
    EXPECT_EQ(h->steps, (std::vector<std::string>{"step 0", "step 1"}));
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
    Host* h = MakeHost();
    RoutineHandle handle;
    handle = h->StartRoutine(h->StopsItself(&handle));
    RunFrames(3);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"after own stop, to the next wait"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    Host* h = MakeHost();
    h->StartRoutine(h->Parent());
    EXPECT_EQ(h->steps, (std::vector<std::string>{"parent begins", "child begins"}));
    // One frame ends the child's wait and carries the parent on as well: coming back from an
    // awaited routine costs no extra frame.
    RunFrames(1);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent goes on"}));
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDeactivatedOrDestroyed) {
    Host* a = MakeHost();
    Host* b = MakeHost();
    RoutineHandle ha = a->StartRoutine(a->Counting(10));
    RoutineHandle hb = b->StartRoutine(b->Parent());
    a->gameObject().SetActive(false);
    Object::Destroy(&b->gameObject());
    // After this frame b is not touched again, since its component goes with the destroyed object;
    // only the handle is asked.
    RunFrames(1);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    // Activating the object again does not resume the routine: the steps stay as they were.
    a->gameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(a->steps, (std::vector<std::string>{"step 0"}));
}

TEST_F(RoutineTest, AFailureIsLoggedAndEndsOnlyThatRoutine) {
    Host* h = MakeHost();
    LogCapture log;
    RoutineHandle bad = h->StartRoutine(h->Failing());
    // Runs on the same component as the failing one, and with 3 steps it is still under way after
    // one frame.
    RoutineHandle good = h->StartRoutine(h->Counting(3));
    RunFrames(1);
    EXPECT_TRUE(log.Contains("routine boom"));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothing) {
    Host* h = MakeHost();
    h->gameObject().SetActive(false);
    LogCapture log;
    RoutineHandle handle = h->StartRoutine(h->Counting(1));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(h->steps.empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}
