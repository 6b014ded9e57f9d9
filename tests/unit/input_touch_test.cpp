#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class InputTouchTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // The phase of the first touch after the next frame's input step; "none" as std::nullopt.
    static std::optional<TouchPhase> NextFrame() {
        Input::BeginFrame();
        if (Input::TouchCount() == 0) return std::nullopt;
        return Input::GetTouch(0).phase;
    }
};

TEST_F(InputTouchTest, AFingerGoesThroughItsPhasesOneFrameEach) {
    Input::PointerDown(0, {10, 20});
    EXPECT_EQ(NextFrame(), TouchPhase::Began);
    EXPECT_EQ(NextFrame(), TouchPhase::Stationary);
    Input::PointerMove(0, {15, 30});
    EXPECT_EQ(NextFrame(), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 10}));
    Input::PointerMove(0, {15, 30}); // no change of place
    EXPECT_EQ(NextFrame(), TouchPhase::Stationary);
    Input::PointerUp(0, {16, 31});
    EXPECT_EQ(NextFrame(), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{16, 31}));
    EXPECT_EQ(NextFrame(), std::nullopt);

    Input::PointerDown(0, {1, 1});
    NextFrame();
    Input::PointerCancel(0);
    EXPECT_EQ(NextFrame(), TouchPhase::Canceled);
    EXPECT_EQ(NextFrame(), std::nullopt);
}

TEST_F(InputTouchTest, EventsOfOneFrameThatWouldHideAPhaseWaitForTheNext) {
    // Two quick taps within one frame's events: each press and each lift gets a frame of its own.
    Input::PointerDown(0, {1, 1});
    Input::PointerMove(0, {2, 2});
    Input::PointerUp(0, {2, 2});
    Input::PointerDown(0, {5, 5});
    Input::PointerUp(0, {6, 6});
    EXPECT_EQ(NextFrame(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{2, 2}));
    EXPECT_EQ(NextFrame(), TouchPhase::Ended);
    EXPECT_EQ(NextFrame(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{5, 5}));
    EXPECT_EQ(NextFrame(), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{6, 6}));
    EXPECT_EQ(NextFrame(), std::nullopt);
}

TEST_F(InputTouchTest, WithMultiTouchOffASecondFingerIsIgnoredForItsWholeLife) {
    ASSERT_FALSE(Input::MultiTouchEnabled());
    Input::PointerDown(3, {100, 100});
    NextFrame();
    Input::PointerDown(4, {500, 500});
    EXPECT_EQ(NextFrame(), TouchPhase::Stationary);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    // The first finger lifts; the second, still down, never becomes the first touch.
    Input::PointerUp(3, {100, 100});
    Input::PointerMove(4, {510, 510});
    EXPECT_EQ(NextFrame(), TouchPhase::Ended);
    Input::PointerMove(4, {520, 520});
    EXPECT_EQ(NextFrame(), std::nullopt);
    Input::PointerUp(4, {520, 520});
    EXPECT_EQ(NextFrame(), std::nullopt);

    // A finger that goes down in the frame the other one lifts begins in the next frame.
    Input::PointerDown(0, {1, 1});
    NextFrame();
    Input::PointerUp(0, {1, 1});
    Input::PointerDown(1, {9, 9});
    EXPECT_EQ(NextFrame(), TouchPhase::Ended);
    EXPECT_EQ(NextFrame(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTouchTest, WithMultiTouchOnEveryFingerIsReportedInTheOrderTheyWentDown) {
    Input::SetMultiTouchEnabled(true);
    Input::PointerDown(1, {1, 1});
    Input::PointerDown(0, {2, 2});
    NextFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::SetMultiTouchEnabled(false); // reporting is cut to the first at once
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(1).phase, Touch{}.phase); // outside: a default touch
}

TEST_F(InputTouchTest, ThePointerIsTheFirstTouchElseTheMouse) {
    Input::MouseMove({40, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), (Vector2{40, 50}));
    EXPECT_FALSE(Input::MouseButtonHeld());

    Input::PointerDown(2, {300, 200}); // a touch screen's finger, not the mouse
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), (Vector2{300, 200}));
    Input::PointerMove(2, {310, 220});
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), (Vector2{310, 220}));
    Input::PointerUp(2, {320, 230});
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), (Vector2{320, 230})); // stays where the finger left

    Input::PointerDown(0, {5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseButtonHeld());
}

TEST_F(InputTouchTest, TheBackKeyIsDownForOneFrame) {
    Input::BackKey();
    EXPECT_FALSE(Input::BackKeyDown());
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyDown());
}

} // namespace
