// The fast drawing paths (rectangle copies, text made in its colour, our triangle filler on software
// surfaces) against the paths they replaced, drawn on the same headless renderer: the same pixels within a
// small tolerance.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessFixture.h"

using namespace Engine;

namespace {

// Must match the colour Draw clears to: 0.1, 0.12 and 0.3 of 255 round to 26, 31 and 77. The text
// test compares a frame cleared by a camera in this colour with a picture made by Draw, so a
// mismatch would count across the whole background.
constexpr Color BACKGROUND{0.1f, 0.12f, 0.3f, 1};

// A picture with soft edges, gradients and (when striped) 4-pixel stripes, so misplaced texels show. Turned
// pictures are compared without stripes: the two fillers may pick the neighbouring texel at a stripe's edge.
Image TestPicture(int width, int height, bool opaque, bool striped = true) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Alpha is 1.5 minus twice the distance from the middle, clamped: solid up to a
            // quarter of the picture's size from the middle, 0.5 halfway along a side, and about
            // 0.09 at a corner (distance 0.707).
            const float a =
                opaque ? 1.0f
                       : std::clamp(1.5f - 2.0f * std::hypot(static_cast<float>(x) / static_cast<float>(width) - 0.5f,
                                                             static_cast<float>(y) / static_cast<float>(height) - 0.5f),
                                    0.0f, 1.0f);
            // Red carries the stripes (columns 0 to 3 are 0.2, columns 4 to 7 are 0.9) or else a
            // ramp along x, and green ramps along y, so a shift or flip in either direction
            // changes the colour.
            image.SetPixel(x, y,
                           {striped ? ((x / 4) % 2 ? 0.9f : 0.2f) : static_cast<float>(x) / static_cast<float>(width),
                            static_cast<float>(y) / static_cast<float>(height), 0.6f, a});
        }
    return image;
}

struct Difference {
    int far = 0;     // pixels with a channel off by more than 24/255
    double mean = 0; // mean channel difference, 0..255
};

Difference Compare(const Image& a, const Image& b) {
    Difference d;
    // Pictures of different sizes can't be compared pixel by pixel, so they get the worst result,
    // which fails the tests' limits.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return {a.Width() * a.Height(), 255};
    const auto pa = a.Bytes(), pb = b.Bytes();
    double sum = 0;
    // Four bytes make a pixel. The inner loop stops at three, so alpha plays no part in the
    // comparison.
    for (size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = std::abs(int(pa[i + c]) - int(pb[i + c]));
            worst = std::max(worst, diff);
            sum += diff;
        }
        // A pixel counts once by its worst channel, while the sum takes in all three. One pixel
        // off by 30 in two channels adds 1 to far and 60 to the sum.
        if (worst > 24) ++d.far;
    }
    d.mean = sum / static_cast<double>(pa.size() / 4 * 3);
    return d;
}

class FastPathRenderTest : public HeadlessFixture {
protected:
    SdlRenderer& Renderer() { return *dynamic_cast<SdlRenderer*>(Headless().GetRenderer()); }

    // Clears the screen, draws, and reads the pixels back.
    Image Draw(bool fast, const std::function<void(RenderContext&)>& draw) {
        // Draws past the renderer's own frame, straight on its SDL renderer, so both ways start
        // from the same cleared screen and nothing in the world adds to the picture.
        SDL_Renderer* native = Renderer().Native();
        SDL_SetRenderDrawColor(native, 26, 31, 77, 255);
        SDL_RenderClear(native);
        SDL_SetRenderDrawBlendMode(native, SDL_BLENDMODE_BLEND);
        {
            // The software target is what sets the two ways apart: the fast context gets it, the
            // old one gets null. The block ends the context's life before the flush and the
            // reading back.
            RenderContext context(native, ScreenSize(), fast ? Renderer().SoftwareTarget() : nullptr);
            context.UseScreenSpace();
            draw(context);
        }
        // SDL may hold drawing commands back in a batch; this carries them out before the pixels
        // are read.
        SDL_RenderFlush(native);
        return Screenshot();
    }

    // The quad as the old path drew it: two triangles along the screen's top-left to bottom-right diagonal,
    // filled by SDL.
    static void OldQuad(RenderContext& context, Texture* texture, const std::array<Vector2, 4>& c, Color color) {
        // The first two corners take v 1, the picture's last row, and the other two v 0, its
        // first. Callers must therefore give the corners starting at the bottom left and going
        // round through the bottom right.
        const RenderVertex v[4] = {
            {c[0], {0, 1}, color}, {c[1], {1, 1}, color}, {c[2], {1, 0}, color}, {c[3], {0, 0}, color}};
        // Both triangles use corners 1 and 3, so the seam runs between the bottom right and the
        // top left.
        static constexpr int indices[6] = {0, 1, 3, 1, 2, 3};
        context.DrawTriangles(texture, v, indices);
    }
};

TEST_F(FastPathRenderTest, PicturesCopiedAsRectanglesMatchTheTrianglesTheyReplace) {
    struct Case {
        const char* what;
        bool opaque;
        float scale;
        Color tint;
    };
    const Case cases[] = {
        {"opaque, own size", true, 1, Color::White()},
        {"soft edges, own size", false, 1, Color::White()},
        {"soft edges, enlarged 1.5x, tinted", false, 1.5f, {1, 0.6f, 0.3f, 0.8f}},
        {"opaque, shrunk to 0.6x", true, 0.6f, Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = Texture::FromImage(TestPicture(200, 120, c.opaque));
        const float w = 200 * c.scale, h = 120 * c.scale;
        const std::array<Vector2, 4> corners{Vector2{300, 300}, Vector2{300 + w, 300}, Vector2{300 + w, 300 + h},
                                             Vector2{300, 300 + h}};
        // Starts at 0, so a quad that takes the triangle path fails the check for one copy even if
        // its pixels match.
        int copies = 0;
        const Image fast = Draw(true, [&](RenderContext& context) {
            context.DrawQuad(texture.get(), corners, {0, 0, 1, 1}, c.tint);
            copies = context.RectangleCopies();
        });
        const Image old =
            Draw(false, [&](RenderContext& context) { OldQuad(context, texture.get(), corners, c.tint); });
        EXPECT_EQ(copies, 1);
        const Difference d = Compare(fast, old);
        // The limit grows with the drawn size: 320 pixels for 200 by 120, 480 when enlarged to 300
        // by 180, and 192 when shrunk to 120 by 72.
        EXPECT_LE(d.far, int(w + h)) << "at most a one-pixel seam along two edges";
        EXPECT_LT(d.mean, 0.2);
    }
}

TEST_F(FastPathRenderTest, TurnedPicturesFilledByOurFillerMatchSdlsFiller) {
    auto texture = Texture::FromImage(TestPicture(160, 160, false, false));
    for (float degrees : {10.0f, 33.0f, 90.0f, 147.0f}) {
        SCOPED_TRACE(degrees);
        const float r = degrees * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
        // Turns a point around (900, 500). At 90 degrees the corner (80, -80) lands on (980, 580).
        auto at = [&](float x, float y) { return Vector2{900 + x * c - y * s, 500 + x * s + y * c}; };
        const std::array<Vector2, 4> corners{at(-80, -80), at(80, -80), at(80, 80), at(-80, 80)};
        // Starts at -1, a value that can't be mistaken for the expected 0 if the drawing did not
        // run.
        int copies = -1;
        const Image fast = Draw(true, [&](RenderContext& context) {
            context.DrawQuad(texture.get(), corners, {0, 0, 1, 1}, {1, 1, 1, 0.9f});
            copies = context.RectangleCopies();
        });
        const Image old = Draw(false, [&](RenderContext& context) {
            OldQuad(context, texture.get(), corners, {1, 1, 1, 0.9f});
        });
        // At 90 degrees the sides lie along the axes again, so the test leaves open which path is
        // taken and compares the pixels alone.
        if (degrees != 90.0f) {
            EXPECT_EQ(copies, 0);
        }
        const Difference d = Compare(fast, old);
        // The outline of a 160-pixel square is 640 pixels long, so this allows about one differing
        // pixel along it.
        EXPECT_LE(d.far, 4 * 160) << "edge pixels only";
        EXPECT_LT(d.mean, 0.3);
    }
}

TEST_F(FastPathRenderTest, ARigIsOneSubmissionPerPictureAndDrawsAsSdlDid) {
    auto data = Skeleton::LoadRigFile(std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/rigs/figure.json");
    ASSERT_NE(data, nullptr);
    CreateCamera();
    GameObject* object = GameObject::Create("Rig");
    object->transform().SetLocalScale({2, 2, 1});
    auto* rig = object->AddComponent<Skeleton::SkeletonAnimation>();
    ASSERT_TRUE(rig->SetSkeletonData(data));
    rig->GetAnimationState()->SetAnimation(0, data->animations.front().Name(), true);
    RunFrames(20); // posed part way into the animation
    // Batches is read right after this, so the count belongs to the pose that is drawn. No frame
    // runs between the two drawings, which keeps the pose the same for both.
    rig->PrepareDrawData();
    const size_t pictures = rig->Batches().size();
    auto drawRig = [&](RenderContext& context) {
        // Draw sets up screen space; the rig needs the main camera's view instead, which is why
        // the test creates a camera.
        context.UseWorldSpace(*Camera::Main());
        rig->Draw(context);
    };
    int submissions = 0;
    const Image fast = Draw(true, [&](RenderContext& context) {
        drawRig(context);
        submissions = context.DrawCalls();
    });
    const Image old = Draw(false, drawRig);
    // The rig's parts must be joined into one draw call per batch; a part submitted by itself
    // would raise the count.
    EXPECT_EQ(submissions, static_cast<int>(pictures));
    const Difference d = Compare(fast, old);
    EXPECT_LT(d.far, 1500) << "edge pixels only";
    EXPECT_LT(d.mean, 0.3);
}

TEST_F(FastPathRenderTest, TextMadeInItsColourMatchesWhiteTextTinted) {
    const struct {
        const char* text;
        Color color;
    } cases[] = {
        {"Boo! Happy Halloween", {1, 0.6f, 0.1f, 1}},
        {"Pick a <color=#66FF66>costume</color> now", {0.9f, 0.9f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ResetWorld();
        CreateCamera(BACKGROUND);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<UI::Canvas>();
        auto* text = GameObject::Create("Label", canvas)->AddComponent<UI::Text>();
        text->rectTransform().SetSizeDelta({1200, 200});
        text->SetText(c.text);
        text->SetFontSize(72);
        text->SetAlignment(UI::TextAlignment::Center);
        // The old picture: the text in white (tags keep their own colours), tinted by the label's colour.
        text->SetColor(Color::White());
        RunFrames(1);
        ASSERT_NE(text->RenderedTexture(), nullptr);
        // Holding the shared pointer keeps the white picture alive after the label has replaced it
        // with the coloured one.
        const std::shared_ptr<Texture> white = text->RenderedTexture();
        const bool tagged = std::string(c.text).find("<color") != std::string::npos;
        text->SetColor(c.color);
        RunFrames(1);
        const Image fast = Screenshot();
        const std::shared_ptr<Texture> coloured = text->RenderedTexture();
        // A different texture proves that the label made its picture again instead of tinting the
        // white one.
        ASSERT_NE(coloured, white);
        // Drawn where the label drew its picture: centred, on whole pixels.
        const float w = static_cast<float>(white->Width()), h = static_cast<float>(white->Height());
        // The label's middle is the middle of the 1920 by 1080 screen. An odd width of 701 gives
        // 609.5, rounded to 610; without the rounding the glyph edges would fall between pixels
        // and differ.
        const float x = std::round(960 - w / 2), y = std::round(540 - h / 2);
        const std::array<Vector2, 4> corners{Vector2{x, y}, Vector2{x + w, y}, Vector2{x + w, y + h},
                                             Vector2{x, y + h}};
        const Image old = Draw(false, [&](RenderContext& context) {
            if (tagged) {
                // Tagged text was drawn in its colours with the untagged parts in the label's: not a tint.
                OldQuad(context, coloured.get(), corners, Color::White());
            } else {
                OldQuad(context, white.get(), corners, c.color);
            }
        });
        const Difference d = Compare(fast, old);
        EXPECT_LT(d.far, 200);
        EXPECT_LT(d.mean, 0.3);
    }
}

} // namespace
