/*
 * Drives InputManager with simulated fingers and checks which calls reach the objects in the
 * scene. Most tests place box colliders carrying a fake draggable or tappable, send presses, moves
 * and lifts in screen pixels, and compare the call log the fake keeps. The object under the press
 * settles who the touch belongs to until the lift; later positions only change the coordinates
 * reported. Other tests cover the pointer's world position, UI buttons lying over the scene, and
 * targets destroyed in mid-touch.
 */
#include "input/InputManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ColliderBuilder.h"
#include "support/FakeTouchables.h"
#include "support/HeadlessFixture.h"

using namespace Corvane::Inputs;
using namespace FakeTouchables;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The tolerance absorbs float rounding in the screen to world conversion. At 100 pixels per world
// unit, 1e-4 is a hundredth of a pixel.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// Camera at the origin on the 1920×1080 screen: world (x, y) is screen (960 + 100 x, 540 + 100 y).
Vector2 Screen(float worldX, float worldY) { return {960 + 100 * worldX, 540 + 100 * worldY}; }

class InputManagerTest : public HeadlessFixture {
protected:
    // The camera stays at its default place at the origin, which the arithmetic in Screen()
    // depends on. Moving it would shift the expected coordinates in all tests that use Screen().
    void SetUp() override {
        HeadlessFixture::SetUp();
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        m_Input = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    }

    // An item at world (x, 0) with a 1 × 1 box on "InteractableElements".
    template <typename T> T* Item(float x, const std::string& layer = "InteractableElements") {
        // The component goes on the collider's own object, so that a hit on the box leads to it.
        // The box reaches half a unit to each side: an item at x = 0 covers screen x from 910 to
        // 1010.
        Engine::BoxCollider2D* box = ColliderBuilder::Box("item", layer, {x, 0, 0});
        return box->gameObject().AddComponent<T>();
    }

    // The tests read logs and input type straight after these helpers, without running a frame
    // themselves.
    void Down(Vector2 at, int finger = 0) { FingerDown(at.x, at.y, finger); }
    void Move(Vector2 to, int finger = 0) { FingerMove(to.x, to.y, finger); }
    void Up(Vector2 at, int finger = 0) { FingerUp(at.x, at.y, finger); }
    void TapAt(Vector2 at) { Tap(at.x, at.y); }

    InputManager* m_Input = nullptr;
};

TEST_F(InputManagerTest, ADragSendsStartEveryMoveAndEndInScreenPixels) {
    auto* item = Item<FakeDraggable>(0);
    // Pressed off the item's centre on purpose: the log must show the finger's place, 980 550, and
    // not the centre, 960 540.
    Down(Screen(0.2f, 0.1f));
    EXPECT_EQ(m_Input->CurrentInputType(), InputType::DraggingElement);
    RunFrames(2); // stationary: nothing
    Move(Screen(3, 2));
    Move(Screen(4, 2));
    Up(Screen(5, 2));
    // An entry holds the call, the finger's x and y, and the dragging state the fake is in at that
    // call.
    EXPECT_EQ(item->calls, (CallLog{"DragStarted 980 550 DragStarted", "Dragging 1260 740 Dragging",
                                    "Dragging 1360 740 Dragging", "DragEnded 1460 740 None"}));
    EXPECT_EQ(item->State(), DraggingState::None);

    // A drag along a path over a time: one move a frame, evenly, ending on the last point.
    item->calls.clear();
    const Vector2 from = Screen(0, 0), to = Screen(3, 0);
    Drag({from, to}, 0.5);
    // Half a second at 60 frames a second makes 30 moves, with the start before them and the end
    // after. Entry 15 is therefore the 15th move, halfway along the 300 pixels: 960 + 150 = 1110.
    ASSERT_EQ(item->calls.size(), 2u + 30u);
    EXPECT_EQ(item->calls.front(), "DragStarted 960 540 DragStarted");
    EXPECT_EQ(item->calls[15], "Dragging 1110 540 Dragging");
    EXPECT_EQ(item->calls[30], "Dragging 1260 540 Dragging");
    EXPECT_EQ(item->calls.back(), "DragEnded 1260 540 None");
    EXPECT_EQ(item->State(), DraggingState::None);
    EXPECT_EQ(m_Input->CurrentInputType(), InputType::None);
}

TEST_F(InputManagerTest, ATapIsReportedOnReleaseAnywhereOnlyWhileStillTappable) {
    auto* item = Item<FakeTapable>(0);
    Down(Screen(0, 0));
    EXPECT_TRUE(item->calls.empty()); // not on press
    Move(Screen(7, 4));               // far away and long after: still a tap
    RunFrames(30);
    Up(Screen(8, 4));
    // The reported point is where the finger lifted, (8, 4), not where it pressed.
    EXPECT_EQ(item->calls, (CallLog{"OnTap 1760 940"}));

    item->calls.clear();
    Down(Screen(0, 0));
    // Switched off between press and lift, which shows that the flag is looked at on release.
    item->SetIsTapable(false);
    Up(Screen(0, 0));
    EXPECT_TRUE(item->calls.empty());

    item->SetIsTapable(true);
    PressAndHold(Screen(0, 0).x, Screen(0, 0).y, 2.0); // a long press is a tap too
    EXPECT_EQ(item->calls, (CallLog{"OnTap 960 540"}));
}

TEST_F(InputManagerTest, ADraggableDecidesAloneEvenWhenItIsAlsoTappable) {
    Engine::BoxCollider2D* box = ColliderBuilder::Box("item", "InteractableElements", {0, 0, 0});
    auto* drag = box->gameObject().AddComponent<FakeDraggable>();
    auto* tap = box->gameObject().AddComponent<FakeTapable>();
    // The tappable on the same object stays enabled, yet gets nothing: a draggable that is
    // switched off still keeps the touch from it.
    drag->SetIsDraggable(false);
    Down(Screen(0, 0));
    Move(Screen(1, 0));
    Up(Screen(1, 0));
    EXPECT_TRUE(drag->calls.empty());
    EXPECT_TRUE(tap->calls.empty());

    drag->SetIsDraggable(true); // draggable now: a drag, never a tap
    TapAt(Screen(0, 0));
    // A tap on a draggable is a drag without moves, so the log holds just the start and the end.
    EXPECT_EQ(drag->calls.size(), 2u);
    EXPECT_TRUE(tap->calls.empty());
}

TEST_F(InputManagerTest, ATouchBegunOnEmptySpaceDoesNotPickUpWhatItSlidesOnto) {
    auto* item = Item<FakeDraggable>(0);
    auto* tapable = Item<FakeTapable>(3, "Character");
    Down(Screen(-3, 0));
    Move(Screen(0, 0));
    Move(Screen(3, 0));
    Up(Screen(3, 0));
    EXPECT_TRUE(item->calls.empty());
    EXPECT_TRUE(tapable->calls.empty());

    // An object on a layer that touches do not search is empty space too.
    auto* elsewhere = Item<FakeTapable>(-6, "Default");
    // World x = -6 is screen x = 360, well on the screen, so the layer is what keeps this tap from
    // arriving.
    TapAt(Screen(-6, 0));
    EXPECT_TRUE(elsewhere->calls.empty());
}

TEST_F(InputManagerTest, ASecondFingerNeitherTapsNorDrags) {
    EXPECT_FALSE(Input::MultiTouchEnabled());
    auto* drag = Item<FakeDraggable>(0);
    auto* tap = Item<FakeTapable>(3);
    // While this finger stays down it holds the first place, so fingers 1 and 2 are ignored
    // although they press right on the items.
    Down(Screen(-3, 0), 0); // the first finger, on empty space
    Down(Screen(0, 0), 1);
    Move(Screen(1, 1), 1);
    Up(Screen(1, 1), 1);
    Down(Screen(3, 0), 2);
    Up(Screen(3, 0), 2);
    Up(Screen(-3, 0), 0);
    EXPECT_TRUE(drag->calls.empty());
    EXPECT_TRUE(tap->calls.empty());

    // Even once the first finger lifts, a second finger still down stays unseen.
    Down(Screen(0, 0), 0);
    Down(Screen(3, 0), 1);
    Up(Screen(0, 0), 0);
    Move(Screen(3, 1), 1);
    Up(Screen(3, 1), 1);
    // Only finger 0 appears here. Finger 1 pressed and lifted on the tappable, but it went down
    // second.
    EXPECT_EQ(drag->calls, (CallLog{"DragStarted 960 540 DragStarted", "DragEnded 960 540 None"}));
    EXPECT_TRUE(tap->calls.empty());
}

TEST_F(InputManagerTest, AnObjectThatStopsBeingDraggableGetsNoMoreCallsNotEvenTheEnd) {
    auto* item = Item<FakeDraggable>(0);
    Down(Screen(0, 0));
    Move(Screen(1, 0));
    item->SetIsDraggable(false);
    Move(Screen(2, 0));
    Up(Screen(2, 0));
    EXPECT_EQ(item->calls, (CallLog{"DragStarted 960 540 DragStarted", "Dragging 1060 540 Dragging"}));
    // The end was not delivered, so the fake is left in the state its last move gave it. An object
    // that switches itself off in mid-drag has to tidy up its own state.
    EXPECT_EQ(item->State(), DraggingState::Dragging);
}

TEST_F(InputManagerTest, ACancelledDragEndsButKeepsItsTypeUntilTheNextTouch) {
    auto* item = Item<FakeDraggable>(0);
    auto* tap = Item<FakeTapable>(3);
    Down(Screen(0, 0));
    FingerCancel();
    RunFrames(1);
    EXPECT_EQ(item->calls.back(), "DragEnded 960 540 None");
    // Unlike a lift, which sets the type back to None, a cancel leaves it. Code that polls the
    // type can thus see a drag with no finger down.
    EXPECT_EQ(m_Input->CurrentInputType(), InputType::DraggingElement);
    Down(Screen(3, 0));
    EXPECT_EQ(m_Input->CurrentInputType(), InputType::TappedElement);
    Up(Screen(3, 0));
    EXPECT_EQ(tap->calls, (CallLog{"OnTap 1260 540"}));
    // Still the start and the end of the cancelled drag: the new touch on the tappable added
    // nothing here.
    EXPECT_EQ(item->calls.size(), 2u);
}

TEST_F(InputManagerTest, AnObjectDestroyedDuringItsTouchIsLeftAlone) {
    auto* item = Item<FakeDraggable>(0);
    Down(Screen(0, 0));
    // From here on item must not be used, since the component goes with its object.
    Engine::Object::Destroy(&item->gameObject());
    RunFrames(1); // freed at the end of this frame
    Move(Screen(1, 0));
    Up(Screen(1, 0)); // nothing to call, and no use of freed memory
    // The lift resets the type even when its target is gone, so the manager does not stay stuck in
    // a drag.
    EXPECT_EQ(m_Input->CurrentInputType(), InputType::None);

    auto* tap = Item<FakeTapable>(0);
    Down(Screen(0, 0));
    // Here the object is gone at once, between press and lift, without a frame in between. Nothing
    // is compared afterwards: the test is that the lift gets through.
    Engine::Object::DestroyImmediate(&tap->gameObject());
    Up(Screen(0, 0));
}

TEST_F(InputManagerTest, ThePointerWorldPositionFollowsEveryFrameWhileEnabled) {
    Input::MouseMove(Screen(1, 2));
    RunFrames(1);
    ExpectNear(InputManager::MousePositionAtWorldPoint(), Vector3{1, 2, InputManager::CAMERA_DISTANCE});
    Input::MouseMove(Screen(-4, 0.5f));
    RunFrames(1);
    // A literal 10 in place of the constant, so a change of CAMERA_DISTANCE shows up here.
    ExpectNear(InputManager::MousePositionAtWorldPoint(), Vector3{-4, 0.5f, 10});
    Down(Screen(2, 2)); // on a touch screen, the first finger
    ExpectNear(InputManager::MousePositionAtWorldPoint(), Vector3{2, 2, 10});
    Up(Screen(2, 2));

    // Switched off: no touch is handled and the pointer is not renewed.
    auto* item = Item<FakeTapable>(0);
    m_Input->Enable(false);
    Input::MouseMove(Screen(0, 0));
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    // Still the place of the last touch handled before the switch, although mouse and finger have
    // since been at the centre.
    ExpectNear(InputManager::MousePositionAtWorldPoint(), Vector3{2, 2, 10});
    EXPECT_TRUE(item->calls.empty());
    m_Input->Enable(true);
    RunFrames(1);
    // One enabled frame catches up with the pointer, which went on moving in Input meanwhile.
    ExpectNear(InputManager::MousePositionAtWorldPoint(), Vector3{0, 0, 10});
}

TEST_F(InputManagerTest, ATouchBegunOnAButtonBelongsToTheButtonNotToWhatIsUnderIt) {
    auto* drag = Item<FakeDraggable>(0);
    auto* tap = Item<FakeTapable>(3);
    // A 300 × 200 button over the screen's centre, on a canvas whose units are pixels.
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* face = Engine::GameObject::Create("Button", canvas);
    // In world units the button reaches 1.5 to each side and 1 up and down. It hides the draggable
    // at x = 0 completely and leaves the tappable at x = 3, whose box starts at 2.5, uncovered.
    face->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({300, 200});
    face->AddComponent<Engine::UI::Image>();
    int clicks = 0;
    face->AddComponent<Engine::UI::Button>()->OnClick().AddListener([&] { ++clicks; });
    RunFrames(1);

    TapAt(Screen(0, 0));
    Drag({Screen(0, 0), Screen(3, 0)}, 0.2);
    // The one click comes from the tap. The drag began on the button but was released off it, and
    // adds none.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drag->calls.empty());
    EXPECT_TRUE(tap->calls.empty()) << "a touch that slides off the button onto a tappable is not a tap";

    TapAt(Screen(3, 0)); // beside the button the scene is touched as before
    EXPECT_EQ(tap->calls, (CallLog{"OnTap 1260 540"}));
}

TEST_F(InputManagerTest, CreatingItSwitchesMultiTouchOff) {
    // The manager made in SetUp has already switched it off, so it is turned on again first.
    // Otherwise the check would pass whatever the second manager did.
    Input::SetMultiTouchEnabled(true);
    Engine::GameObject::Create("another")->AddComponent<InputManager>();
    EXPECT_FALSE(Input::MultiTouchEnabled());
}

} // namespace
