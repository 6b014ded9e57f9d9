#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Png.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "paint/CurrentPaintObjectType.h"
#include "scenes/dev/PaintSandboxScene.h"
#include "support/HeadlessFixture.h"
#include "uikit/UiKit.h"

using namespace Engine;

namespace {

// The paint sandbox on the 1920 x 1080 headless screen: the face's 600 pixel picture is drawn 1:1 with its
// middle at screen (960, 590), so picture pixel (x, y) is screen point (660 + x, 890 - y). The tool squares
// sit at y = 100, brush, glitter, stamp and eraser at x = 160, 300, 440 and 580.
class PaintSandboxRenderTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        TexPaint::PaintSettings::Reset();
        Mooncap::Scenes::BuildPaintSandboxScene();
        RunFrames(2);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        TexPaint::PaintSettings::Reset();
        Mooncap::Paint::SetCurrentPaintObjectType(Mooncap::Paint::PaintObjectType::Color);
    }

    // Presses at the first point, moves through the others one frame each, lifts at the last.
    void Stroke(const std::vector<Vector2>& points) {
        FingerDown(points.front().x, points.front().y);
        for (size_t i = 1; i < points.size(); ++i) FingerMove(points[i].x, points[i].y);
        FingerUp(points.back().x, points.back().y);
    }
    void Tap(Vector2 point) { HeadlessFixture::Tap(point.x, point.y); }
};

const Color SKIN = Color::FromHex(0xF6C9A0);
const Color RED = Color::FromHex(0xE63946);

bool IsSkin(Color c) { return ColorNear(c, SKIN, 4.0f / 255); }

} // namespace

TEST_F(PaintSandboxRenderTest, AScriptedStrokeShowsAnUnbrokenLineSpacedGlitterAndAStamp) {
    // A fast red stroke from beside the face to beyond its other side, in one frame.
    Stroke({{700, 780}, {1220, 780}});
    Tap({300, 100});
    Stroke({{770, 700}, {960, 700}, {1150, 700}});
    Tap({440, 100});
    Tap({960, 600});
    RunFrames(1);

    const Image shot = Screenshot();
    ASSERT_FALSE(shot.Empty());
    const std::string file = std::string(MOONCAP_TEST_BINARY_DIR) + "/texpaint_render.png";
    EXPECT_TRUE(SavePngFile(file, shot)) << file;

    for (int x = 790; x <= 1130; ++x)
        ASSERT_TRUE(ColorNear(ScreenPixel(shot, x, 780), RED, 3.0f / 255)) << "gap at x " << x;
    // Outside the face's round shape the paint is not drawn: the night background shows.
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 705, 780), Mooncap::Scenes::NIGHT_BLUE));
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 1215, 780), Mooncap::Scenes::NIGHT_BLUE));

    // Glitter: 64 pixel sparkles every 1.6 x 64 pixels along the path (at 770, 872, 975 and 1077), with skin
    // between them.
    std::vector<std::pair<int, int>> sparkles; // first x, length
    for (int x = 730; x <= 1180; ++x) {
        if (IsSkin(ScreenPixel(shot, x, 700))) continue;
        if (!sparkles.empty() && sparkles.back().first + sparkles.back().second == x) {
            ++sparkles.back().second;
        } else {
            sparkles.push_back({x, 1});
        }
    }
    ASSERT_EQ(sparkles.size(), 4u);
    const float spacing = TexPaint::PaintSurface::SEPARATE_SPACING * 64;
    for (size_t i = 0; i < sparkles.size(); ++i) {
        EXPECT_NEAR(static_cast<float>(sparkles[i].first) + static_cast<float>(sparkles[i].second) / 2.0f,
                    770 + spacing * static_cast<float>(i), 2.0f);
        if (i > 0) {
            EXPECT_GE(sparkles[i].first - (sparkles[i - 1].first + sparkles[i - 1].second), 20) << "sparkles touch";
        }
    }

    // One pumpkin stamp in the middle of the face, and only there.
    const Color pumpkin = ScreenPixel(shot, 960, 592);
    EXPECT_GT(pumpkin.r, 0.7f);
    EXPECT_LT(pumpkin.b, 0.3f);
    EXPECT_FALSE(IsSkin(pumpkin));
    EXPECT_TRUE(IsSkin(ScreenPixel(shot, 960, 660)));
    EXPECT_TRUE(IsSkin(ScreenPixel(shot, 960, 530)));

    // The saved result is the picture's own size, transparent outside the face.
    auto* surface = GameObject::Find("Face")->GetComponent<TexPaint::PaintSurface>();
    const Image result = surface->ResultImage();
    EXPECT_EQ(result.Width(), 600);
    EXPECT_EQ(result.Height(), 600);
    EXPECT_EQ(result.GetPixel(50, 110).a, 0);
    EXPECT_TRUE(ColorNear(result.GetPixel(300, 110), RED, 1.0f / 255));
}
