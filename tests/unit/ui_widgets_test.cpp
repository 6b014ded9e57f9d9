/*
 * Drives the UI widgets with simulated fingers on a headless screen and checks clicks, hit tests,
 * masks, toggles, scrolling, listeners and image fills. The base fixture makes one canvas, and its
 * helpers turn positions counted from the canvas centre into screen pixels, so the numbers in a
 * test can be compared directly with the boxes it places. A finger event goes through the static
 * EventSystem, which picks the topmost target and remembers the press; that state is reset around
 * each test. The fill test draws a frame and reads pixels back instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "support/HeadlessFixture.h"

using Engine::Color;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::Vector2;
using namespace Engine::UI;

namespace {

// The screen is 1920×1080 and a canvas matches its height, so canvas units are pixels and the canvas centre is
// at (960, 540).
constexpr Vector2 CENTRE{960, 540};

GameObject* MakeCanvasObject(int sortOrder = 0) {
    GameObject* object = GameObject::Create("Canvas");
    object->AddComponent<Canvas>()->SetSortOrder(sortOrder);
    return object;
}

// The position is that of the box's centre, counted from its parent's centre, as long as the test
// leaves anchors and pivot alone. Its edges are therefore half the size away: 200 wide at 0 spans
// -100 to 100.
Image* MakeBox(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object->AddComponent<Image>();
}

class UiWidgetsTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // A press left over from an earlier test would otherwise still belong to a button that no
        // longer exists.
        EventSystem::Reset();
        m_Canvas = MakeCanvasObject();
    }
    void TearDown() override {
        EventSystem::Reset();
        HeadlessFixture::TearDown();
    }
    // Canvas position (from the centre) to screen pixels.
    static Vector2 At(Vector2 canvas) { return CENTRE + canvas; }
    void Down(Vector2 canvas) { FingerDown(At(canvas).x, At(canvas).y); }
    void Move(Vector2 canvas) { FingerMove(At(canvas).x, At(canvas).y); }
    void Up(Vector2 canvas) { FingerUp(At(canvas).x, At(canvas).y); }
    void Tap(Vector2 canvas) { HeadlessFixture::Tap(At(canvas).x, At(canvas).y); }
    // The listener keeps the pointer to the counter, so the counter must live as long as the
    // button can be clicked. The face reaches 100 to each side and 50 up and down, so x = 400 in
    // the tests is well off it.
    Button* MakeButton(Vector2 position, int* clicks) {
        Image* face = MakeBox(m_Canvas, "Button", position, {200, 100});
        auto* button = face->gameObject().AddComponent<Button>();
        button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    GameObject* m_Canvas = nullptr;
};

TEST_F(UiWidgetsTest, ButtonClicksOnlyWhenReleasedOverItselfWhileInteractable) {
    int clicks = 0;
    Button* button = MakeButton({0, 0}, &clicks);
    RunFrames(1);

    Tap({10, 10});
    EXPECT_EQ(clicks, 1);

    // Down on it, up elsewhere: no click.
    Down({0, 0});
    Move({400, 0});
    Up({400, 0});
    EXPECT_EQ(clicks, 1);

    // Slid off and back on before release: still a click (the press belongs to the button).
    Down({0, 0});
    Move({400, 0});
    Move({20, 0});
    Up({20, 0});
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    // A click made from code is refused in the same way as one made by a finger.
    button->Click();
    EXPECT_EQ(clicks, 2);

    // Made not interactable in the middle of a press: no click at release, even when made interactable again.
    button->SetInteractable(true);
    Down({0, 0});
    // Switching off has to drop the press itself. If only the state at release were looked at, the
    // button would be on again by then and would click.
    button->SetInteractable(false);
    button->SetInteractable(true);
    Up({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiWidgetsTest, ButtonTintsItsTargetByStateAndKeepsTheGraphicsOwnColour) {
    int clicks = 0;
    Button* button = MakeButton({0, 0}, &clicks);
    Image* face = button->GetComponent<Image>();
    face->SetColor(Color::FromHex(0x336699));
    RunFrames(1);
    // No target was set: the button takes the image on its own object.
    ASSERT_EQ(button->TargetGraphic(), face);
    EXPECT_EQ(face->StateTint(), button->Colors().normal);

    Down({0, 0});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(face->StateTint(), button->Colors().pressed);
    Move({500, 0});
    EXPECT_EQ(face->StateTint(), button->Colors().normal) << "pressed look only while the finger is over it";
    Up({500, 0});

    button->SetInteractable(false);
    EXPECT_EQ(face->StateTint(), button->Colors().disabled);
    const Color drawn = face->DrawColor();
    // The tint multiplies the image's own colour only when drawing. The image is opaque, so the
    // drawn alpha equals the tint's, while the stored colour below stays as it was set.
    EXPECT_FLOAT_EQ(drawn.a, button->Colors().disabled.a);
    EXPECT_EQ(face->GetColor(), Color::FromHex(0x336699));
}

TEST_F(UiWidgetsTest, HitTestFindsTheTopMostRaycastTargetOfEnabledCanvases) {
    // Low spans x -150 to 150 and High -50 to 250, so x = 100 lies in both and x = -100 only in
    // Low.
    Image* low = MakeBox(m_Canvas, "Low", {0, 0}, {300, 300});
    Image* high = MakeBox(m_Canvas, "High", {100, 0}, {300, 300}); // drawn later: on top
    GameObject* overlay = MakeCanvasObject(5);
    Image* top = MakeBox(overlay, "Top", {-300, 0}, {100, 100});
    RunFrames(1);

    EXPECT_EQ(EventSystem::RaycastTop(At({-100, 0})), low);
    EXPECT_EQ(EventSystem::RaycastTop(At({100, 0})), high);
    EXPECT_EQ(EventSystem::RaycastTop(At({-300, 0})), top) << "a canvas of higher sort order is on top";
    // The point is on the screen but outside the three boxes; the bare canvas itself is not a hit.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(At({800, 400})));

    high->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::RaycastTop(At({100, 0})), low);
    // A fully transparent overlay (a fader between fades) lets touches through; a faint one does not.
    Image* fader = MakeBox(overlay, "Fader", {0, 0}, {1920, 1080});
    fader->SetColor(Color::Clear());
    EXPECT_EQ(EventSystem::RaycastTop(At({100, 0})), low);
    fader->SetColor({0, 0, 0, 0.01f});
    EXPECT_EQ(EventSystem::RaycastTop(At({100, 0})), fader);
    // With the fader and Low inactive and High no longer a raycast target, nothing is left at x =
    // 100.
    fader->gameObject().SetActive(false);
    low->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(At({100, 0})));
    // The box Top is itself still active here; only its canvas is off.
    overlay->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(At({-300, 0}))) << "a disabled canvas takes no hits";
}

TEST_F(UiWidgetsTest, RectMaskClipsHitsOfItsChildrenButNotItself) {
    Image* viewport = MakeBox(m_Canvas, "Viewport", {0, 0}, {200, 200});
    viewport->gameObject().AddComponent<RectMask>();
    // Spans x 50 to 250, while the mask ends at 100. At 80 the child lies over its parent, at -80
    // there is only the viewport, and 200 is on the child but cut away.
    Image* child = MakeBox(&viewport->gameObject(), "Child", {150, 0}, {200, 100}); // half outside
    RunFrames(1);
    EXPECT_EQ(EventSystem::RaycastTop(At({80, 0})), child);
    EXPECT_EQ(EventSystem::RaycastTop(At({-80, 0})), viewport);
    EXPECT_EQ(EventSystem::RaycastTop(At({200, 0})), nullptr) << "the part outside the mask is not there";
}

TEST_F(UiWidgetsTest, ToggleFlipsOnClickAndTellsListenersOfEveryChange) {
    Image* box = MakeBox(m_Canvas, "Toggle", {0, 0}, {80, 80});
    Image* check = MakeBox(&box->gameObject(), "Check", {0, 0}, {40, 40});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->SetOnGraphic(check);
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&heard](bool on) { heard.push_back(on); });
    RunFrames(1);
    // The toggle starts off, and its check mark is hidden to match without a change having taken
    // place.
    EXPECT_FALSE(check->Enabled());

    Tap({0, 0});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    toggle->SetIsOn(true); // no change: no call
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    // The tap and SetIsOn(false) are the two changes heard. Setting the value it already had and
    // the call without notification add nothing, though the latter still turns the toggle on.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
}

class ScrollTest : public UiWidgetsTest {
protected:
    void SetUp() override {
        UiWidgetsTest::SetUp();
        // A 400-wide viewport centred on the screen with a 1000-wide content anchored at its left edge.
        m_Viewport = MakeBox(m_Canvas, "Viewport", {0, 0}, {400, 100});
        m_Viewport->gameObject().AddComponent<RectMask>();
        m_Scroll = m_Viewport->gameObject().AddComponent<ScrollRect>();
        m_Scroll->SetVertical(false);
        Image* content = MakeBox(&m_Viewport->gameObject(), "Content", {0, 0}, {1000, 100});
        m_Content = &content->rectTransform();
        // Anchor and pivot both sit at the left middle, so the anchored x is 0 when unscrolled and
        // falls to 400 - 1000 = -600 at the far end.
        m_Content->SetAnchors({0, 0.5f}, {0, 0.5f});
        m_Content->SetPivot({0, 0.5f});
        m_Scroll->SetContent(m_Content);

        Image* track = MakeBox(m_Canvas, "Bar", {0, -200}, {400, 30});
        // The size can stay zero, because the scrollbar lays its handle out along the track.
        Image* handle = MakeBox(&track->gameObject(), "Handle", {0, 0}, {0, 0});
        m_Bar = track->gameObject().AddComponent<Scrollbar>();
        m_Bar->SetHandleRect(&handle->rectTransform());
        m_Bar->OnValueChanged().AddListener([this](float v) { m_BarValues.push_back(v); });
        m_Scroll->SetHorizontalScrollbar(m_Bar);
        // Connecting the bar may already have set its value, so the record starts only after this.
        m_BarValues.clear();
        RunFrames(1);
    }
    ScrollRect* m_Scroll = nullptr;
    Image* m_Viewport = nullptr;
    RectTransform* m_Content = nullptr;
    Scrollbar* m_Bar = nullptr;
    std::vector<float> m_BarValues;
};

TEST_F(ScrollTest, DraggingTheContentScrollsWithinItsLimitsAndMovesTheBar) {
    EXPECT_FLOAT_EQ(m_Scroll->HorizontalNormalizedPosition(), 0);
    // The handle's share is what is visible of the content: 400 of 1000.
    EXPECT_NEAR(m_Bar->Size(), 0.4f, 1e-5f);

    // 300 of the 600 hidden pixels: half way. The drag starts once past the threshold, so the first few
    // pixels are part of the drag.
    Down({100, 0});
    // The finger goes from 100 to -200 in two moves, 300 pixels in all, and the content follows it
    // one to one.
    Move({-50, 0});
    Move({-200, 0});
    Up({-200, 0});
    EXPECT_NEAR(m_Scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(m_Bar->Value(), 0.5f, 1e-4f);
    ASSERT_FALSE(m_BarValues.empty());
    EXPECT_NEAR(m_BarValues.back(), 0.5f, 1e-4f);

    // Far past the end: stops at the right edge.
    Down({150, 0});
    // This asks for 1050 pixels when only 300 are left, so the position has to be held at the
    // limit.
    Move({-900, 0});
    Up({-900, 0});
    EXPECT_FLOAT_EQ(m_Scroll->HorizontalNormalizedPosition(), 1);
    EXPECT_NEAR(m_Content->AnchoredPosition().x, -600, 1e-3f);
}

TEST_F(ScrollTest, TheBarMovesTheContentAndClampsItsValue) {
    m_Bar->SetValue(0.25f);
    // A quarter of the 600 hidden pixels.
    EXPECT_NEAR(m_Content->AnchoredPosition().x, -150, 1e-3f);
    m_Bar->SetValue(7);
    EXPECT_FLOAT_EQ(m_Bar->Value(), 1);
    EXPECT_NEAR(m_Content->AnchoredPosition().x, -600, 1e-3f);
    const size_t heard = m_BarValues.size();
    // The value was clamped to 1 just before, so this is no change.
    m_Bar->SetValue(1);
    EXPECT_EQ(m_BarValues.size(), heard) << "no change, no call";

    // Pressing the track left of the handle moves the handle's centre under the finger: the track is 400
    // wide, the handle 160, so the value at 120 from the left is (120 - 80) / 240.
    Down({-80, -200});
    // The handle at value 1 covers 240 to 400 of the track, so this press at 120 is on the bare
    // track. The value must also reach the scroll area, not just the bar.
    Up({-80, -200});
    EXPECT_NEAR(m_Bar->Value(), 40.0f / 240.0f, 1e-4f);
    EXPECT_NEAR(m_Scroll->HorizontalNormalizedPosition(), 40.0f / 240.0f, 1e-4f);
}

TEST_F(ScrollTest, ADragOverAButtonInsideScrollsWithoutClickingIt) {
    int clicks = 0;
    Image* cell = MakeBox(&m_Content->gameObject(), "Cell", {0, 0}, {100, 100});
    cell->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    // The content's left edge is at canvas x -200, so 100 further in is -100.
    cell->rectTransform().SetAnchoredPosition({100, 0}); // canvas x -100 while unscrolled
    cell->gameObject().AddComponent<Button>()->OnClick().AddListener([&clicks] { ++clicks; });
    RunFrames(1);

    Down({-100, 0});
    Move({-103, 0}); // under the drag threshold: still a press
    Up({-103, 0});
    EXPECT_EQ(clicks, 1);

    Down({-100, 0});
    // The content follows the finger, so the cell is still under it at -160. The release therefore
    // happens over the button, and only the scroll's claim on the touch keeps it from clicking.
    Move({-160, 0});
    Up({-160, 0});
    EXPECT_EQ(clicks, 1) << "the scroll took the touch over";
    EXPECT_GT(m_Scroll->HorizontalNormalizedPosition(), 0);
}

TEST(UiListenersTest, ListenersRemovedOrFailingDuringACallDoNotStopTheOthers) {
    Listeners<int> listeners;
    std::vector<std::string> calls;
    // Declared before the first listener, which refers to it; the id is filled in below, before
    // anything is invoked.
    Listeners<int>::Id second = 0;
    listeners.AddListener([&](int) {
        calls.push_back("first");
        listeners.RemoveListener(second);
        listeners.AddListener([&](int) { calls.push_back("added"); });
    });
    second = listeners.AddListener([&](int) { calls.push_back("second"); });
    listeners.AddListener([&](int) -> void { throw std::runtime_error("boom"); });
    listeners.AddListener([&](int v) { calls.push_back("last " + std::to_string(v)); });
    LogCapture log;
    listeners.Invoke(3);
    // The second listener was removed before its turn and must not run, the one added during the
    // call waits for the next, and the throwing one doesn't keep the last from being called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last 3"}));
    EXPECT_TRUE(log.Contains("boom"));
    calls.clear();
    listeners.Invoke(4);
    // The first listener adds another one in this round too, but it isn't called yet, so "added"
    // appears once. Removing the second again does nothing, as it is already gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last 4", "added"}));
}

// Fills drawn on the software renderer: the cut is where the amount says, and the picture is cut, not
// squeezed.
class ImageFillRenderTest : public HeadlessFixture {};

TEST_F(ImageFillRenderTest, HorizontalVerticalAndRadialFillsCoverTheirShare) {
    // The black background makes the fills stand out: a pixel counts as lit when its red is above
    // half.
    CreateCamera(Color::Black());
    GameObject* canvas = MakeCanvasObject();
    Image* horizontal = MakeBox(canvas, "H", {-400, 0}, {200, 200});
    horizontal->SetFillMethod(Image::FillMethod::Horizontal);
    // The box spans x -500 to -300, so its left quarter ends at -450.
    horizontal->SetFillAmount(0.25f);
    Image* vertical = MakeBox(canvas, "V", {0, 0}, {200, 200});
    vertical->SetFillMethod(Image::FillMethod::Vertical);
    vertical->SetFillOrigin(1); // from the top
    // Half from the top fills y 0 to 100 and leaves -100 to 0 empty.
    vertical->SetFillAmount(0.5f);
    Image* radial = MakeBox(canvas, "R", {400, 0}, {200, 200});
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(2); // from the top, clockwise: the first quarter is the top right
    radial->SetFillAmount(0.25f);
    RunFrames(1);
    const Engine::Image shot = Screenshot();
    auto lit = [&](float x, float y) {
        return ScreenPixel(shot, static_cast<int>(CENTRE.x + x), static_cast<int>(CENTRE.y + y)).r > 0.5f;
    };

    EXPECT_TRUE(lit(-480, 0));  // 20 px into the left quarter
    EXPECT_FALSE(lit(-430, 0)); // 70 px in: past the quarter
    EXPECT_TRUE(lit(0, 60));
    EXPECT_FALSE(lit(0, -60));
    // The three radial points lie in the top right, top left and bottom right quarters around x =
    // 400; only the first may be lit.
    EXPECT_TRUE(lit(450, 50));
    EXPECT_FALSE(lit(350, 50));
    EXPECT_FALSE(lit(450, -50));

    // Negative amounts are clamped to 0, so the point lit in the first picture has to go dark in
    // the second.
    horizontal->SetFillAmount(-3);
    EXPECT_FLOAT_EQ(horizontal->FillAmount(), 0);
    radial->SetFillAmount(1);
    RunFrames(1);
    const Engine::Image full = Screenshot();
    // This is the bottom left quarter, the third one clockwise from the top, which a full circle
    // has to reach.
    EXPECT_GT(ScreenPixel(full, static_cast<int>(CENTRE.x + 350), static_cast<int>(CENTRE.y - 50)).r, 0.5f);
    EXPECT_LT(ScreenPixel(full, static_cast<int>(CENTRE.x - 480), static_cast<int>(CENTRE.y)).r, 0.5f)
        << "fill 0 draws nothing";
}

} // namespace
