/*
 * Checks how canvas elements become rectangles on the screen, with no real window. The tests hang
 * elements under a canvas, give them anchors as fractions of the parent and offsets in reference
 * pixels, and compare ScreenRect with values worked out by hand. Screen rectangles start at the
 * bottom left with y going up. Results follow the screen size held by the current platform, so a
 * test can change that size and read the same elements again. The last test covers the order in
 * which a canvas visits its graphics.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Engine::UI::Canvas;
using Engine::UI::RectTransform;

namespace {

// Gives each test a clean engine state and one canvas on a 1280x720 screen. With the canvas's
// default settings one reference pixel is 720 / 1080, or two thirds, of a screen pixel.
class CanvasLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // The platform is held by plain pointer to a member of this fixture, so it must be
        // withdrawn before the fixture goes away.
        Platform::SetCurrent(&m_Screen);
        m_Screen.SetScreenSize({1280, 720});
        m_Canvas = GameObject::Create("Canvas");
        m_Canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        ResetEngineState();
        // m_Screen dies with the fixture; without this the engine would keep a dangling pointer
        // into the next test.
        Platform::SetCurrent(nullptr);
    }

    // Makes a child of parent and returns its rect. Where both anchors meet in a point, sizeDelta
    // is the size itself; where they are apart, it is added to the span between them, so a
    // negative value leaves margins.
    RectTransform* Element(GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                           Vector2 sizeDelta) {
        auto* rect = GameObject::Create("Element", parent)->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(sizeDelta);
        return rect;
    }

    NullPlatform m_Screen;
    GameObject* m_Canvas = nullptr;
};

// Compares within a hundredth of a pixel, as scales such as two thirds are not exact in a float.
void ExpectRect(Rect actual, Rect expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

TEST(CanvasScaleFactor, FollowsTheScreenFittingRule) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // Match 0 takes the width ratio, 1 the height ratio, and values between blend them linearly.
    // For 2400x1080 the ratios are 2400 / 1920 = 1.25 and 1080 / 1080 = 1, so 0.5 gives 1.125; a
    // geometric blend would give about 1.118.
    const Case cases[] = {
        {{1280, 720}, 1, 0.6667f},  {{1920, 1080}, 0.3f, 1},      {{2400, 1080}, 1, 1},
        {{2400, 1080}, 0, 1.25f},   {{2400, 1080}, 0.5f, 1.125f}, {{1080, 1920}, 1, 1.7778f},
        {{1080, 1920}, 0, 0.5625f}, {{2732, 2048}, 1, 1.8963f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1920, 1080}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(CanvasLayoutTest, CanvasScaleUsesTheCurrentScreenAndItsSettings) {
    Canvas* canvas = m_Canvas->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->ScaleFactor(), 0.6667f, 1e-4f);
    canvas->SetMatchWidthOrHeight(0);
    EXPECT_NEAR(canvas->ScaleFactor(), 0.6667f, 1e-4f); // 16:9 both ways
    canvas->SetReferenceResolution({1280, 1024});
    // Match is still 0, so only the width counts: 1280 / 1280 = 1.
    EXPECT_NEAR(canvas->ScaleFactor(), 1, 1e-4f);
    canvas->SetMatchWidthOrHeight(7); // clamped to 1
    EXPECT_NEAR(canvas->ScaleFactor(), 720 / 1024.0f, 1e-4f);
    // The canvas itself gets a RectTransform filling the screen.
    ASSERT_NE(m_Canvas->GetComponent<RectTransform>(), nullptr);
    ExpectRect(m_Canvas->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 1280, 720});
}

TEST_F(CanvasLayoutTest, AnExpandingCanvasKeepsTheWholeLayoutOnEveryScreenShape) {
    // A 1500-unit wide panel in the middle and a 160-unit button in the top right corner: on every shape the
    // panel stays whole and the button stays in the screen's corner.
    Canvas* canvas = m_Canvas->GetComponent<Canvas>();
    canvas->SetExpandsToScreen(true);
    RectTransform* panel = Element(m_Canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1500, 860});
    RectTransform* corner = Element(m_Canvas, {1, 1}, {1, 1}, {1, 1}, {-36, -36}, {160, 160});
    struct Case {
        Vector2 screen;
        float scale;
    };
    // An expanding canvas uses the smaller of the two ratios. 1440x1080 gives min(0.75, 1) = 0.75,
    // and the wide 2520x1080 gives min(1.3125, 1) = 1, so the reference area fits on both.
    for (const Case& c : {Case{{1440, 1080}, 0.75f}, Case{{1728, 1080}, 0.9f}, Case{{1920, 1080}, 1},
                          Case{{2520, 1080}, 1}, Case{{1080, 1080}, 0.5625f}}) {
        // No layout call follows: the scale and both rectangles must pick up the new size when
        // they are next read.
        m_Screen.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        ExpectRect(panel->ScreenRect(),
                   {c.screen.x / 2 - 750 * c.scale, c.screen.y / 2 - 430 * c.scale, 1500 * c.scale, 860 * c.scale});
        // 196 is the 36 inset plus the 160 size, measured back from the top right corner: at 1440
        // wide the left edge is 1440 - 196 * 0.75 = 1293.
        ExpectRect(corner->ScreenRect(),
                   {c.screen.x - 196 * c.scale, c.screen.y - 196 * c.scale, 160 * c.scale, 160 * c.scale});
    }
}

TEST_F(CanvasLayoutTest, AnchorsPivotAndSizePlaceElementsInReferencePixels) {
    const float s = 720 / 1080.0f;
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected; // screen pixels
    };
    // The pivot is the point of the element that sits at the anchor plus the position. In "moved
    // from the centre" the left edge is 640 + (100 - 150) * 2/3, about 606.7, and the bottom edge
    // is 360 + (-60 - 75) * 2/3 = 270. In "stretch with margins" a sizeDelta of -40 takes 20 from
    // each side because the pivot is in the middle.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {300, 150},
         {640 - 150 * s, 360 - 75 * s, 300 * s, 150 * s}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -60},
         {300, 150},
         {640 + (100 - 150) * s, 360 + (-60 - 75) * s, 300 * s, 150 * s}},
        {"top right corner, inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {-24, -16},
         {420, 40},
         {1280 - 444 * s, 720 - 56 * s, 420 * s, 40 * s}},
        {"bottom left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {10 * s, 20 * s, 50 * s, 50 * s}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {20 * s, 10 * s, 1280 - 40 * s, 720 - 20 * s}},
        {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {0, 0, 1280, 200 * s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Elements of earlier rounds stay under the canvas; siblings do not push each other
        // around.
        RectTransform* rect = Element(m_Canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        ExpectRect(rect->ScreenRect(), c.expected);
    }
}

TEST_F(CanvasLayoutTest, ChildrenAreLaidOutInsideTheirParentAndScaledAboutItsPivot) {
    const float s = 720 / 1080.0f;
    // The bottom left pivot puts the panel's corner on the screen's centre, at 640, 360.
    RectTransform* panel = Element(m_Canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200});
    // Held by its top right corner in the panel's, so it starts at 400 - 100 = 300 and 200 - 50 =
    // 150 inside the panel.
    RectTransform* child = Element(&panel->gameObject(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50});
    ExpectRect(child->ScreenRect(), {640 + 300 * s, 360 + 150 * s, 100 * s, 50 * s});
    // A plain object in between does not change the layout.
    GameObject* group = GameObject::Create("Group", &panel->gameObject());
    // Fills its nearest ancestor with a rect, the panel, since the group has none.
    RectTransform* grandchild = Element(group, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ExpectRect(grandchild->ScreenRect(), {640, 360, 400 * s, 200 * s});

    // Doubling the panel's scale doubles it about its pivot (its bottom left) and takes the children along.
    panel->transform().SetLocalScale({2, 2, 1});
    ExpectRect(panel->ScreenRect(), {640, 360, 800 * s, 400 * s});
    // The child's own scale is untouched, yet its offset from the panel's pivot doubles with its
    // size, from 300 to 600 across and from 150 to 300 up.
    ExpectRect(child->ScreenRect(), {640 + 600 * s, 360 + 300 * s, 200 * s, 100 * s});
}

TEST_F(CanvasLayoutTest, ContainsFollowsRotationAndScale) {
    // On the screen this is 200x20 around 640, 360, so it reaches 100 sideways but only 10 up: 90
    // to the right is inside, 30 above is not.
    RectTransform* rect = Element(m_Canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 30});
    EXPECT_TRUE(rect->Contains({640, 360}));
    EXPECT_TRUE(rect->Contains({640 + 90, 360}));
    EXPECT_FALSE(rect->Contains({640, 360 + 30}));
    rect->transform().SetLocalRotation(90); // now tall and thin
    EXPECT_FALSE(rect->Contains({640 + 90, 360}));
    EXPECT_TRUE(rect->Contains({640, 360 + 90}));
    // A scale of zero leaves no area, so even the pivot point must count as outside.
    rect->transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rect->Contains({640, 360}));
}

TEST_F(CanvasLayoutTest, ImageWidthIsSetWithThePresentAnchors) {
    // A bar growing to the right from its left edge (pivot on its left side).
    auto* bar = GameObject::Create("Bar", m_Canvas)->AddComponent<UI::Image>();
    RectTransform& rect = bar->rectTransform();
    // With the pivot on the left edge a change of width moves only the right edge; a centred pivot
    // would shift the left edge too.
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({-519, -260});
    rect.SetSizeDelta({0, 54});
    const float left = rect.ScreenRect().x;
    bar->SetWidth(1038);
    EXPECT_FLOAT_EQ(bar->Width(), 1038);
    EXPECT_FLOAT_EQ(rect.ScreenRect().x, left);
    EXPECT_NEAR(rect.ScreenRect().width, 1038 * 720 / 1080.0f, 1e-2f);

    // Stretched across a 1000-wide parent with 100 inset on each side: width 800; setting 300 keeps the anchors.
    RectTransform* parent = Element(m_Canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 100});
    auto* stretched = GameObject::Create("Stretched", &parent->gameObject())->AddComponent<UI::Image>();
    stretched->rectTransform().SetAnchors({0.1f, 0}, {0.9f, 1});
    stretched->rectTransform().SetSizeDelta({0, 0});
    // The anchors span 0.9 - 0.1 = 0.8 of the parent's 1000. Width is in reference pixels, unlike
    // ScreenRect.
    EXPECT_FLOAT_EQ(stretched->Width(), 800);
    // With the span of 800 kept, a width of 300 means a sizeDelta of 300 - 800 = -500.
    stretched->SetWidth(300);
    EXPECT_FLOAT_EQ(stretched->Width(), 300);
    EXPECT_EQ(stretched->rectTransform().AnchorMin(), (Vector2{0.1f, 0}));
    EXPECT_FLOAT_EQ(stretched->Height(), 100);
}

TEST_F(CanvasLayoutTest, GraphicsAreVisitedDepthFirstInSiblingOrderSkippingInactive) {
    GameObject* a = GameObject::Create("A", m_Canvas);
    a->AddComponent<UI::Image>();
    GameObject::Create("A1", a)->AddComponent<UI::Image>();
    GameObject::Create("B", m_Canvas)->AddComponent<UI::Image>();
    GameObject* hidden = GameObject::Create("Hidden", m_Canvas);
    // Hidden has an enabled image on an inactive object, while Disabled below has a disabled image
    // on an active one; both must be left out.
    hidden->AddComponent<UI::Image>();
    hidden->SetActive(false);
    GameObject::Create("Disabled", m_Canvas)->AddComponent<UI::Image>()->SetEnabled(false);
    GameObject::Create("A2", a)->AddComponent<UI::Image>(); // created last, still A's second child
    std::vector<std::string> order;
    m_Canvas->GetComponent<Canvas>()->ForEachGraphic(
        {1280, 720}, [&](UI::Graphic& g, const UI::UIFrame&) { order.push_back(g.gameObject().Name()); });
    // A parent comes before its children, and A's whole branch before B, even though B was created
    // before A2.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "A2", "B"}));
}

} // namespace
