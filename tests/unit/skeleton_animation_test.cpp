/*
 * Steps an AnimationState by chosen amounts of time and checks the notifications and bone
 * rotations that come out. A Recorder turns start, complete and event callbacks into lines of
 * text, and each test takes the lines after a step, so both the order and the step of a
 * notification are checked. One rig is loaded from a file, the other is written here to put events
 * and curves on exact edges. Each test must call Use first, because it creates the skeleton and
 * the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "skeleton_test_support.h"

using namespace Engine;
using namespace Engine::Skeleton;
// The class shares its namespace's name; with both namespaces in use it needs a name of its own here.
using RigSkeleton = Engine::Skeleton::Skeleton;
using SkeletonTestSupport::LoadTestRig;

namespace {

// Records every notification as "kind name" (events as "event <event name> complete=<0|1>").
struct Recorder {
    std::vector<std::string> lines;
    // The handlers keep a pointer to this recorder, so it has to stay at the same address while
    // notifications are delivered.
    void Attach(AnimationState& state) {
        state.SubscribeStart([this](TrackEntry& e) { lines.push_back("start " + e.AnimationName()); });
        state.SubscribeComplete([this](TrackEntry& e) { lines.push_back("complete " + e.AnimationName()); });
        state.SubscribeEvent([this](TrackEntry& e, const EventData& event) {
            // Completion is read when the event is delivered, not at the time the event has in the
            // animation.
            lines.push_back("event " + event.name + " complete=" + (e.IsComplete() ? "1" : "0"));
        });
    }
    // Hands over the lines and leaves the list empty, so each check sees what came since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

// Updates and delivers as the animation step does.
void Step(AnimationState& state, RigSkeleton& skeleton, float seconds) {
    // Time first, then the pose, then the handlers. A handler thus finds the step finished and may
    // set another animation.
    state.Update(seconds);
    state.Apply(skeleton);
    state.DeliverNotifications();
}

// "Hi" has its events at the very first and last moment. "Curves" gives three bones the same two
// keys, 0 and 10 degrees over one second, so that differences come from the curve alone.
const char* EDGE_RIG = R"({
  "bones": [{"name": "root"}, {"name": "a", "parent": "root"}, {"name": "b", "parent": "root"}, {"name": "c", "parent": "root"}],
  "events": ["First", "Last"],
  "animations": [
    {"name": "Hi", "duration": 1, "events": [{"time": 0, "name": "First"}, {"time": 1, "name": "Last"}]},
    {"name": "Curves", "duration": 1, "bones": [
      {"bone": "a", "rotate": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": 10}]},
      {"bone": "b", "rotate": [{"time": 0, "value": 0, "curve": "linear"}, {"time": 1, "value": 10}]},
      {"bone": "c", "rotate": [{"time": 0, "value": 0, "curve": "smooth"}, {"time": 1, "value": 10}]}]}
  ]
})";

class SkeletonAnimationStateTest : public ::testing::Test {
protected:
    void Use(std::shared_ptr<const SkeletonData> loaded) {
        ASSERT_TRUE(loaded);
        data = std::move(loaded);
        skeleton = std::make_unique<RigSkeleton>(data);
        state = std::make_unique<AnimationState>(data);
        // Attached before any animation is set, so the first start is recorded as well.
        recorder.Attach(*state);
    }
    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<RigSkeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    Recorder recorder;
};

TEST_F(SkeletonAnimationStateTest, UnknownAnimationOrTrackIsRefusedWithOneError) {
    Use(LoadTestRig("hand.json"));
    LogCapture log;
    // Three refusals: a name the rig does not have, a track below zero and the first track past
    // the end. Each one logs a single line.
    EXPECT_FALSE(state->SetAnimation(0, "Wave", false));
    EXPECT_FALSE(state->SetAnimation(-1, "Tap", false));
    EXPECT_FALSE(state->SetAnimation(AnimationState::MAX_TRACKS, "Tap", false));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("Wave"));
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_FALSE(state->GetCurrent(0));
}

TEST_F(SkeletonAnimationStateTest, OneShotStartsFiresItsEventAndCompletesOnce) {
    Use(LoadTestRig("hand.json"));
    auto tap = state->SetAnimation(0, "Tap", false);
    ASSERT_TRUE(tap);
    EXPECT_FLOAT_EQ(tap->AnimationDuration(), 0.5f);
    EXPECT_EQ(state->GetCurrent(0), tap);

    // Steps of 0.125 and 0.25 are exact in binary, so the sum reaches the end at 0.5 without
    // rounding.
    Step(*state, *skeleton, 0.125f);
    EXPECT_EQ(recorder.Take(), (Lines{"start Tap"}));
    Step(*state, *skeleton, 0.125f);
    EXPECT_EQ(recorder.Take(), (Lines{"event TapDown complete=0"}));
    EXPECT_FALSE(tap->IsComplete());
    Step(*state, *skeleton, 0.25f);
    EXPECT_EQ(recorder.Take(), (Lines{"complete Tap"}));
    EXPECT_TRUE(tap->IsComplete());
    // Going on past the end of a one-shot does not complete it again.
    Step(*state, *skeleton, 1.0f);
    EXPECT_TRUE(recorder.Take().empty());
    // The last pose is held.
    EXPECT_NEAR(skeleton->FindBone("finger")->rotation, 0, 1e-4);
}

TEST_F(SkeletonAnimationStateTest, LoopingCompletesEachLoopEvenWithinOneLongStep) {
    Use(LoadTestRig("hand.json"));
    auto idle = state->SetAnimation(0, "Idle", true);
    ASSERT_TRUE(idle);
    for (int i = 0; i < 5; ++i) Step(*state, *skeleton, 0.5f); // 2.5 s of a 1 s loop
    // In 2.5 seconds the loop ends at 1 and at 2, hence two completions.
    EXPECT_EQ(recorder.Take(), (Lines{"start Idle", "complete Idle", "complete Idle"}));
    Step(*state, *skeleton, 3.0f);
    // From 2.5 to 5.5 the ends at 3, 4 and 5 are passed, and a single step reports all three.
    EXPECT_EQ(recorder.Take(), (Lines{"complete Idle", "complete Idle", "complete Idle"}));
    EXPECT_TRUE(idle->IsComplete());
    // A looping entry can be complete and still playing.
    EXPECT_TRUE(idle->IsPlaying());
}

TEST_F(SkeletonAnimationStateTest, EventAtTheEndIsReportedWithItsEntryComplete) {
    Use(ParseRig(EDGE_RIG, "edge.json", {}));
    state->SetAnimation(0, "Hi", false);
    Step(*state, *skeleton, 0.5f);
    // The first step includes its starting point, otherwise an event at time 0 would be lost.
    EXPECT_EQ(recorder.Take(), (Lines{"start Hi", "event First complete=0"}));
    Step(*state, *skeleton, 0.5f);
    // Events come before the completion they share a step with; the entry already counts as complete.
    EXPECT_EQ(recorder.Take(), (Lines{"event Last complete=1", "complete Hi"}));

    // Handlers see the entry as it is at the end of the step: one step over a whole loop reports all of it
    // as complete.
    state->SetAnimation(0, "Hi", true);
    Step(*state, *skeleton, 1.0f);
    // The step ends at exactly 1 second, which is also time 0 of the second loop. So "First" comes
    // twice, the second time behind the completion.
    EXPECT_EQ(recorder.Take(), (Lines{"start Hi", "event First complete=1", "event Last complete=1", "complete Hi",
                                      "event First complete=1"}));
    Step(*state, *skeleton, 0.5f);
    EXPECT_TRUE(recorder.Take().empty()); // time 0 of the second loop was already reported
}

TEST_F(SkeletonAnimationStateTest, CurvesSteppedLinearAndSmooth) {
    Use(ParseRig(EDGE_RIG, "edge.json", {}));
    state->SetAnimation(0, "Curves", false);
    state->Update(0.25f);
    state->Apply(*skeleton);
    // Stepped holds the first key's value until the next key is reached, so it is still 0 at a
    // quarter and 10 at the end.
    EXPECT_FLOAT_EQ(skeleton->FindBone("a")->rotation, 0);
    EXPECT_FLOAT_EQ(skeleton->FindBone("b")->rotation, 2.5f);
    // Smooth is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, so 1.5625 of 10 degrees,
    // behind the 2.5 of the linear bone.
    EXPECT_FLOAT_EQ(skeleton->FindBone("c")->rotation, 10 * 0.25f * 0.25f * (3 - 0.5f));
    state->Update(0.75f);
    state->Apply(*skeleton);
    EXPECT_FLOAT_EQ(skeleton->FindBone("a")->rotation, 10);
}

TEST_F(SkeletonAnimationStateTest, ReplacingStopsTheOldEntryAndHandlersMaySetAnimations) {
    Use(LoadTestRig("hand.json"));
    // Like a rig that goes back to idle when a tap ends.
    state->SubscribeComplete([this](TrackEntry& e) {
        if (e.AnimationName() == "Tap") state->SetAnimation(0, "Idle", true);
    });
    auto tap = state->SetAnimation(0, "Tap", false);
    // One step over the whole tap completes it, and the handler replaces it while notifications
    // are being delivered.
    Step(*state, *skeleton, 0.5f);
    EXPECT_FALSE(tap->IsPlaying());
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Idle");
    recorder.Take();
    Step(*state, *skeleton, 0.1f);
    // The start of an animation set by a handler is reported with the next step, not in the
    // delivery that was running.
    EXPECT_EQ(recorder.Take(), (Lines{"start Idle"}));

    auto replaced = state->GetCurrent(0);
    state->SetAnimation(0, "Tap", false);
    // The old entry stops as soon as it is replaced, with no step in between.
    EXPECT_FALSE(replaced->IsPlaying());
}

TEST_F(SkeletonAnimationStateTest, UnsubscribedHandlersHearNothing) {
    Use(LoadTestRig("hand.json"));
    int heard = 0;
    const auto id = state->SubscribeStart([&](TrackEntry&) { ++heard; });
    state->SetAnimation(0, "Idle", true);
    Step(*state, *skeleton, 0.1f);
    EXPECT_EQ(heard, 1);
    state->Unsubscribe(id);
    state->SetAnimation(0, "Tap", false);
    Step(*state, *skeleton, 0.1f);
    // The start of "Tap" would have made it 2.
    EXPECT_EQ(heard, 1);
}

} // namespace
