#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "paint/CurrentPaintObjectType.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::TexPaint;
using Mooncap::Paint::PaintObjectType;

namespace {

// The sides differ, so a mix-up of width and height shows up in the expected rectangles.
constexpr int W = 400, H = 200;
constexpr Color RED{1, 0, 0, 1};

// A 400 x 200 picture at the world's origin, 100 pixels per unit, seen by a camera at 100 pixels per unit on
// the null platform's 1920 x 1080 screen: picture pixel (x, y) lies at screen point (760 + x, 640 - y).
class PaintSurfaceTest : public EngineFixture {
protected:
    // The static settings are put back first, because a test may start from whatever ran before
    // it. The brush colour comes after the reset, which would otherwise undo it. The closing frame
    // gets the new picture's first upload over with, so the first rectangle that Drag reports
    // holds the dab alone.
    void SetUp() override {
        EngineFixture::SetUp();
        PaintSettings::Reset();
        Mooncap::Paint::SetCurrentPaintObjectType(PaintObjectType::Color);
        GameObject* camera = GameObject::Create("Camera");
        camera->transform().SetLocalPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        m_Surface = GameObject::Create("Face")->AddComponent<PaintSurface>();
        m_Surface->SetSource(Gradient());
        PaintSettings::SetBrushColor(RED);
        RunFrames(1);
    }
    // The settings outlive the fixture's objects, so a tool, tip or object type chosen by one test
    // would leak into the next without this.
    void TearDown() override {
        PaintSettings::Reset();
        Mooncap::Paint::SetCurrentPaintObjectType(PaintObjectType::Color);
        EngineFixture::TearDown();
    }

    static Image Gradient() {
        Image image(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                image.SetPixel(x, y,
                               {static_cast<float>(x) / static_cast<float>(W - 1),
                                static_cast<float>(y) / static_cast<float>(H - 1), 0.5f, 1});
        return image;
    }
    Vector2 ScreenOf(Vector2 pixel) const {
        const Vector3 world =
            m_Surface->transform().TransformPoint({(pixel.x - W / 2.0f) / 100, (H / 2.0f - pixel.y) / 100, 0});
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Runs one frame after each event and answers what each frame changed.
    std::vector<PixelRect> Drag(const std::vector<Vector2>& pixels) {
        std::vector<PixelRect> changed;
        Input::PointerDown(0, ScreenOf(pixels.front()));
        RunFrames(1);
        changed.push_back(m_Surface->ChangedThisFrame());
        for (size_t i = 1; i < pixels.size(); ++i) {
            Input::PointerMove(0, ScreenOf(pixels[i]));
            RunFrames(1);
            changed.push_back(m_Surface->ChangedThisFrame());
        }
        Input::PointerUp(0, ScreenOf(pixels.back()));
        RunFrames(1);
        changed.push_back(m_Surface->ChangedThisFrame());
        return changed;
    }
    // A 32 x 32 stamp, opaque blue `inset` pixels in from each side and transparent around, in stamp mode.
    void UseStamp(int inset) {
        Image stamp(32, 32);
        for (int y = inset; y < 32 - inset; ++y)
            for (int x = inset; x < 32 - inset; ++x) stamp.SetPixel(x, y, {0, 0, 1, 1});
        PaintSettings::SetBrushTip(Texture::FromImage(stamp, "stamp"));
        PaintSettings::SetBrushColor(Color::White());
        PaintSettings::SetTool(PaintTool::Stamp);
        m_Surface->SetStampMode(true);
    }
    const Image& Painted() const { return m_Surface->PaintedTexture()->Pixels(); }
    bool IsPainted(int x, int y) const { return Painted().GetPixel(x, y) != m_Surface->SourceImage().GetPixel(x, y); }
    // Runs of painted pixels along one row: {first x, length}.
    std::vector<std::pair<int, int>> PaintedRuns(int y) const {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < W; ++x) {
            if (!IsPainted(x, y)) continue;
            if (!runs.empty() && runs.back().first + runs.back().second == x) {
                ++runs.back().second;
            } else {
                runs.push_back({x, 1});
            }
        }
        return runs;
    }

    PaintSurface* m_Surface = nullptr;
};

} // namespace

TEST_F(PaintSurfaceTest, AFastStrokeLeavesNoGapAndUploadsOnlyTheRowsItCrossed) {
    // The default 64 pixel soft tip at brush size 0.5 on a picture at 100 pixels per unit: 64 pixel dabs.
    ASSERT_EQ(m_Surface->DabSize(), (std::array<int, 2>{64, 64}));
    // Across the whole picture within one frame.
    const std::vector<PixelRect> changed = Drag({{20, 100}, {380, 100}});
    // A soft tip fades towards its edge, so exact red is asked only of the eleven rows nearest the
    // path, not of the whole 64 pixel band.
    for (int y = 95; y <= 105; ++y)
        for (int x = 20; x <= 380; ++x) ASSERT_EQ(Painted().GetPixel(x, y), RED) << "gap at " << x << "," << y;
    // The dab reaches 32 pixels to each side of (20, 100). Its left edge at -12 is cut off at 0
    // and its right edge is 52, which leaves a width of 52; its top is 100 - 32 = 68.
    EXPECT_EQ(changed[0], (PixelRect{0, 68, 52, 64})) << "the first dab, where the finger went down";
    // The stroke with its dabs spans -12 to 412 and is cut to the picture's 0 to 400.
    EXPECT_EQ(changed[1], (PixelRect{0, 68, 400, 64})) << "the band the stroke crossed, not the whole picture";
    EXPECT_TRUE(changed[2].Empty()) << "lifting where the finger already was adds nothing";
    // Row 30 lies above the band, which begins at row 68.
    EXPECT_FALSE(IsPainted(200, 30));
}

TEST_F(PaintSurfaceTest, GlitterIsLaidAsSeparateDabsSpacedAlongThePath) {
    Mooncap::Paint::SetCurrentPaintObjectType(PaintObjectType::Glitter);
    ASSERT_EQ(PaintSettings::SpacingMode(), DabSpacingMode::SeparateDabs);
    // Two frames of movement: the spacing carries on from one frame to the next.
    Drag({{40, 100}, {200, 100}, {360, 100}});
    const auto runs = PaintedRuns(100);
    // Dabs 64 pixels wide every 1.6 x 64 = 102.4 pixels: at 40, 142.4, 244.8 and 347.2.
    ASSERT_EQ(runs.size(), 4u);
    const float spacing = PaintSurface::SEPARATE_SPACING * 64;
    for (size_t i = 0; i < runs.size(); ++i) {
        const float middle = static_cast<float>(runs[i].first) + static_cast<float>(runs[i].second) / 2.0f;
        EXPECT_NEAR(middle, 40 + spacing * static_cast<float>(i), 1.5f);
        EXPECT_LE(runs[i].second, 64);
    }
    for (size_t i = 1; i < runs.size(); ++i)
        EXPECT_GE(runs[i].first - (runs[i - 1].first + runs[i - 1].second), 30) << "separate dabs stand apart";

    // Any other type paints a continuous line again.
    Mooncap::Paint::SetCurrentPaintObjectType(PaintObjectType::Eraser);
    EXPECT_EQ(PaintSettings::SpacingMode(), DabSpacingMode::Continuous);
    EXPECT_EQ(Mooncap::Paint::GetCurrentPaintObjectType(), PaintObjectType::Eraser);
}

TEST_F(PaintSurfaceTest, StampModePutsOneStampPerTapAndNothingWhileDragging) {
    UseStamp(8);

    const std::vector<PixelRect> tap = Drag({{100, 100}});
    EXPECT_EQ(tap[0], (PixelRect{84, 84, 32, 32}));
    EXPECT_TRUE(tap[1].Empty());
    EXPECT_EQ(Painted().GetPixel(100, 100), (Color{0, 0, 1, 1})) << "the stamp's own colours";

    const std::vector<PixelRect> drag = Drag({{250, 60}, {300, 100}, {350, 140}});
    EXPECT_EQ(drag[0], (PixelRect{234, 44, 32, 32})) << "one stamp where the finger went down";
    for (size_t i = 1; i < drag.size(); ++i) EXPECT_TRUE(drag[i].Empty()) << "frame " << i << " of the drag";
    EXPECT_FALSE(IsPainted(300, 100));
    EXPECT_FALSE(IsPainted(350, 140));

    // Stamp mode off: the same tool follows the finger.
    m_Surface->SetStampMode(false);
    Drag({{20, 180}, {200, 180}});
    EXPECT_TRUE(IsPainted(110, 180));
}

// The picture's left half is transparent (a face's surround): paint there shows nowhere.
TEST_F(PaintSurfaceTest, OnlyPaintInsideTheShapeCountsAndAStampSlidingOntoItLandsWhereItEnters) {
    Image half = Gradient();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x) half.SetPixel(x, y, {1, 1, 1, 0});
    m_Surface->SetSource(half);
    // The 64 pixel dab reaches 32 pixels beyond the finger.
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        bool counts;
    };
    const std::vector<Case> cases{
        {"on the surround", {{20, 100}, {150, 100}}, false},
        {"beside the picture", {{-300, 100}, {-100, 100}}, false},
        {"its soft edge over the shape", {{20, 100}, {180, 100}}, true},
        {"from the surround into the shape", {{20, 100}, {100, 100}, {300, 100}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::PointerDown(0, ScreenOf(c.path.front()));
        RunFrames(1);
        for (size_t i = 1; i < c.path.size(); ++i) {
            EXPECT_FALSE(m_Surface->TouchPaintedShape()) << "before step " << i;
            Input::PointerMove(0, ScreenOf(c.path[i]));
            RunFrames(1);
        }
        EXPECT_EQ(m_Surface->TouchPaintedShape(), c.counts);
        Input::PointerUp(0, ScreenOf(c.path.back()));
        RunFrames(1);
        EXPECT_EQ(m_Surface->TouchPaintedShape(), c.counts) << "still known in the frame of the release";
        RunFrames(1);
        EXPECT_FALSE(m_Surface->TouchPaintedShape()) << "forgotten once the finger is up";
    }

    // A stamp: a touch down on the surround puts nothing; sliding onto the shape in one frame puts the one
    // stamp where it entered the shape, moved inwards just far enough to lie whole on it; sliding on puts no more.
    UseStamp(0);
    m_Surface->ClearPaint();
    RunFrames(1); // the cleared picture goes up in a frame of its own
    const std::vector<PixelRect> slide = Drag({{100, 60}, {120, 60}, {300, 60}, {380, 60}});
    EXPECT_TRUE(slide[0].Empty() && slide[1].Empty()) << "nothing on the surround";
    EXPECT_EQ(slide[2], (PixelRect{200, 44, 32, 32})) << "where the touch entered the shape, whole on it";
    EXPECT_TRUE(slide[3].Empty() && slide[4].Empty());
    EXPECT_FALSE(IsPainted(300, 60));
    // A tap on the surround puts nothing and does not count; one on the shape puts its stamp there.
    Input::PointerDown(0, ScreenOf({100, 150}));
    RunFrames(1);
    EXPECT_TRUE(m_Surface->ChangedThisFrame().Empty());
    EXPECT_FALSE(m_Surface->TouchPaintedShape());
    Input::PointerUp(0, ScreenOf({100, 150}));
    RunFrames(1);
    EXPECT_EQ(Drag({{300, 150}})[0], (PixelRect{284, 134, 32, 32}));
}

// Whether a touch may paint is settled when the finger goes down, and switching input off ends the
// stroke under way. Switching it on again revives neither kind of touch; a new press is needed.
TEST_F(PaintSurfaceTest, WithPaintingInputOffTouchesPaintNothing) {
    PaintSettings::SetPaintingInputEnabled(false);
    for (const PixelRect& r : Drag({{20, 100}, {380, 100}})) EXPECT_TRUE(r.Empty());
    EXPECT_EQ(Painted(), m_Surface->SourceImage());

    // Switched on while a finger is down: that touch still paints nothing, the next one does.
    Input::PointerDown(0, ScreenOf({20, 50}));
    RunFrames(1);
    PaintSettings::SetPaintingInputEnabled(true);
    Input::PointerMove(0, ScreenOf({380, 50}));
    RunFrames(1);
    Input::PointerUp(0, ScreenOf({380, 50}));
    RunFrames(1);
    // Compares the whole picture, so even a single dab at the place where the finger was when
    // input came back would fail.
    EXPECT_EQ(Painted(), m_Surface->SourceImage());
    Drag({{20, 50}, {380, 50}});
    EXPECT_TRUE(IsPainted(200, 50));

    // Switched off in the middle of a stroke: the rest of it paints nothing.
    Input::PointerDown(0, ScreenOf({20, 150}));
    RunFrames(1);
    PaintSettings::SetPaintingInputEnabled(false);
    Input::PointerMove(0, ScreenOf({380, 150}));
    RunFrames(1);
    EXPECT_TRUE(m_Surface->ChangedThisFrame().Empty());
    PaintSettings::SetPaintingInputEnabled(true);
    // Input is on again here, but the finger has stayed down since before it went off, so this
    // move must not pick the stroke up again.
    Input::PointerMove(0, ScreenOf({380, 190}));
    RunFrames(1);
    EXPECT_TRUE(m_Surface->ChangedThisFrame().Empty());
    EXPECT_FALSE(IsPainted(200, 150));
}

TEST_F(PaintSurfaceTest, ErasingAlongAStrokeBringsBackTheSourcesPixels) {
    Drag({{20, 100}, {380, 100}});
    ASSERT_TRUE(IsPainted(200, 100));
    PaintSettings::SetTool(PaintTool::Erase);
    // The same path with the same tip covers the painted rows again. IsPainted compares exactly,
    // so the eraser has to bring back the gradient's values themselves, not something close to
    // them.
    Drag({{20, 100}, {380, 100}});
    for (int y = 95; y <= 105; ++y)
        for (int x = 20; x <= 380; ++x) ASSERT_FALSE(IsPainted(x, y)) << x << "," << y;
    // Erasing where nothing was painted changes nothing.
    Drag({{20, 20}, {380, 20}});
    EXPECT_FALSE(IsPainted(200, 20));
}

TEST_F(PaintSurfaceTest, TheFingerMapsIntoThePictureAndTheResultKeepsTheSourceSizeOnEveryScreen) {
    Image dot(10, 10);
    // A solid white tip, so the dab takes the red brush colour set in SetUp at full strength,
    // which the check of pixel (50, 150) relies on.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) dot.SetPixel(x, y, Color::White());
    PaintSettings::SetBrushTip(Texture::FromImage(dot, "dot"));
    m_Surface->SetStampMode(true);
    // Moved and twice as big: a dab of the same world size covers half as many picture pixels.
    m_Surface->transform().SetLocalPosition({1, -0.5f, 0});
    m_Surface->transform().SetLocalScale({2, 2, 1});
    // The 10 pixel dab is 0.1 world units wide. At scale 2 a world unit spans 50 picture pixels
    // instead of 100, which gives 5.
    ASSERT_EQ(m_Surface->DabSize(), (std::array<int, 2>{5, 5}));

    const std::vector<Vector2> screens{{1920, 1080}, {800, 600}, {3000, 1000}, {1080, 1920}};
    for (const Vector2& size : screens) {
        m_Platform.SetScreenSize(size);
        m_Surface->ClearPaint();
        RunFrames(1); // the cleared picture goes up in a frame of its own
        // The quarter pixel keeps the rounding clear. The dab's left edge is 50.25 - 2.5 = 47.75,
        // nearest to 48, while a tap at exactly 50 would give 47.5, a tie that a tiny float error
        // could tip either way on another screen size.
        const std::vector<PixelRect> tap = Drag({{50.25f, 150.25f}});
        EXPECT_EQ(tap[0], (PixelRect{48, 148, 5, 5})) << "screen " << size.x << "x" << size.y;
        const Image result = m_Surface->ResultImage();
        EXPECT_EQ(result.Width(), W);
        EXPECT_EQ(result.Height(), H);
        EXPECT_EQ(result.GetPixel(50, 150), RED);
    }
}

TEST_F(PaintSurfaceTest, TheDabSizeFollowsTheBrushSizeAndTip) {
    PaintSettings::SetBrushSize(1);
    EXPECT_EQ(m_Surface->DabSize(), (std::array<int, 2>{128, 128}));
    PaintSettings::SetBrushTip(Texture::FromImage(Image(30, 10), "wide"));
    // Size 1 doubles the tip's pixels on both axes, so 30 x 10 keeps its proportions as 60 x 20.
    EXPECT_EQ(m_Surface->DabSize(), (std::array<int, 2>{60, 20}));
    // Without a tip of its own the brush goes back to the default 64 pixel one, which the last
    // check sees as 128 at size 1.
    PaintSettings::SetBrushTip(nullptr);
    PaintSettings::SetBrushSize(-1);
    PaintSettings::SetBrushSize(0);
    EXPECT_EQ(PaintSettings::BrushSize(), 1) << "refused sizes leave the size as it was";
    EXPECT_EQ(m_Surface->DabSize(), (std::array<int, 2>{128, 128}));
}

TEST_F(PaintSurfaceTest, ASurfaceWithoutAPictureIgnoresTouches) {
    // An empty image takes the picture away that SetUp had set. Touches must then do no harm, and
    // there is neither a painted texture nor a result.
    m_Surface->SetSource(Image());
    EXPECT_FALSE(m_Surface->HasSource());
    Drag({{20, 100}, {380, 100}});
    EXPECT_TRUE(m_Surface->ResultImage().Empty());
    EXPECT_EQ(m_Surface->PaintedTexture(), nullptr);
}

TEST(TexPaintObjectType, OnlyGlitterLaysSeparateDabs) {
    using Mooncap::Paint::DabSpacingFor;
    EXPECT_EQ(DabSpacingFor(PaintObjectType::Glitter), DabSpacingMode::SeparateDabs);
    for (PaintObjectType t : {PaintObjectType::None, PaintObjectType::Mask, PaintObjectType::Color,
                              PaintObjectType::Stamp, PaintObjectType::Eraser})
        EXPECT_EQ(DabSpacingFor(t), DabSpacingMode::Continuous) << Mooncap::Paint::ToString(t);
    // Pins the numbers at both ends of the enum, so a reordering or an insertion that shifts
    // Eraser fails here.
    EXPECT_EQ(static_cast<int>(PaintObjectType::None), -1);
    EXPECT_EQ(static_cast<int>(PaintObjectType::Eraser), 4);
    EXPECT_EQ(Mooncap::Paint::ToString(PaintObjectType::Glitter), "Glitter");
}
