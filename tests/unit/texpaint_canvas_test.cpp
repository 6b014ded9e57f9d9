#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/texpaint/BrushDab.h"
#include "engine/texpaint/DabBlend.h"
#include "engine/texpaint/PaintCanvas.h"
#include "engine/texpaint/SoftRoundTip.h"
#include "support/PaintPictures.h"

using namespace Engine;
using namespace Engine::TexPaint;

namespace {

uint8_t RoundedDiv255(unsigned x) { return static_cast<uint8_t>(std::floor(x / 255.0 + 0.5)); }

Image Solid(int w, int h, Color c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, c);
    return image;
}

BrushDab MakeDab(const Image& tip, int side, Color tint, bool erase = false) {
    BrushDab dab;
    dab.Prepare(tip, side, side, tint, erase);
    return dab;
}

} // namespace

// Every picture byte against every keep factor: the vector body and the scalar tail give the rounded
// quotient, and the limits (keep 255, keep 0) are exact.
TEST(TexPaintBlend, RowsGiveTheRoundedBlendForEveryByteAndFactor) {
    std::vector<uint8_t> picture(259), colour(259), keep(259), source(259);
    for (unsigned k = 0; k <= 255; ++k) {
        for (unsigned i = 0; i < picture.size(); ++i) {
            picture[i] = static_cast<uint8_t>(i);
            keep[i] = static_cast<uint8_t>(k);
            colour[i] = static_cast<uint8_t>((255 - k) * (i % 3) / 2); // never above the dab's alpha 255 - k
            source[i] = static_cast<uint8_t>(255 - i % 256);
        }
        std::vector<uint8_t> brushed = picture, erased = picture;
        BlendBrushRow(brushed.data(), colour.data(), keep.data(), brushed.size());
        BlendEraseRow(erased.data(), source.data(), keep.data(), erased.size());
        for (unsigned i = 0; i < picture.size(); ++i) {
            ASSERT_EQ(brushed[i], colour[i] + RoundedDiv255(picture[i] * k)) << "byte " << i << " keep " << k;
            ASSERT_EQ(erased[i], RoundedDiv255(picture[i] * k + source[i] * (255 - k)))
                << "byte " << i << " keep " << k;
        }
    }
}

// Erasing, every picture byte against every source byte and keep factor, in a row whose length leaves a
// tail for each narrower step of the kernel (32, 16 and single bytes).
TEST(TexPaintBlend, EraseIsTheRoundedBlendForEveryPictureSourceAndKeepByte) {
    const size_t count = 65536 + 16 + 7;
    std::vector<uint8_t> picture(count), source(count), keep(count);
    for (unsigned k = 0; k <= 255; ++k) {
        for (size_t i = 0; i < count; ++i) {
            picture[i] = static_cast<uint8_t>(i % 65536 / 256);
            source[i] = static_cast<uint8_t>(i % 256);
            keep[i] = static_cast<uint8_t>(k);
        }
        BlendEraseRow(picture.data(), source.data(), keep.data(), count);
        for (size_t i = 0; i < count; ++i) {
            const unsigned p = i % 65536 / 256, s = i % 256;
            ASSERT_EQ(picture[i], RoundedDiv255(p * k + s * (255 - k)))
                << "picture " << p << " source " << s << " keep " << k << " at " << i;
        }
    }
}

TEST(TexPaintCanvas, ADabChangesOnlyTheClippedRectangleUnderItAndNeverTheAlpha) {
    PaintCanvas canvas(Solid(100, 80, {0.2f, 0.4f, 0.6f, 0.5f}));
    const BrushDab dab = MakeDab(MakeSoftRoundTip(20), 20, {1, 0, 0, 1});
    // Centred 5 pixels from the left edge: the dab's left half hangs off the picture.
    const PixelRect changed = canvas.LayDab(dab, {5, 40});
    EXPECT_EQ(changed, (PixelRect{0, 30, 15, 20}));
    const Image& painted = canvas.PaintedPixels();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const Color p = painted.GetPixel(x, y);
            ASSERT_EQ(p.a, canvas.Source().GetPixel(x, y).a);
            if (!changed.Contains(x, y)) {
                ASSERT_EQ(p, canvas.Source().GetPixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(painted.GetPixel(5, 40), (Color{1, 0, 0, 128 / 255.0f})) << "the solid middle takes the colour";

    // Changes gather until submitted, then start afresh; a dab wholly off the picture changes nothing.
    canvas.LayDab(dab, {90, 10});
    EXPECT_EQ(canvas.SubmitChanges(), (PixelRect{0, 0, 100, 50}));
    EXPECT_TRUE(canvas.PendingChanges().Empty());
    EXPECT_TRUE(canvas.LayDab(dab, {-30, 40}).Empty());
    EXPECT_TRUE(canvas.LayDab(dab, {1e30f, NAN}).Empty());
}

TEST(TexPaintCanvas, ErasingBringsBackTheSourceExactly) {
    Image source(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            source.SetPixel(
                x, y,
                {static_cast<float>(x) / 63.0f, static_cast<float>(y) / 63.0f, 0.3f, (x + y) % 7 == 0 ? 0.0f : 1.0f});
    PaintCanvas canvas(source);
    const Image softTip = MakeSoftRoundTip(32);
    const BrushDab red = MakeDab(softTip, 32, {1, 0, 0, 1});
    const BrushDab halfGreen = MakeDab(softTip, 24, {0, 1, 0, 0.5f});
    for (int i = 0; i < 20; ++i)
        canvas.LayDab(i % 2 ? red : halfGreen, {static_cast<float>(i * 3), static_cast<float>(60 - i * 2)});
    ASSERT_NE(canvas.PaintedPixels(), canvas.Source());

    // A soft eraser brings the source back exactly where the tip is solid, partly towards its rim.
    const BrushDab softEraser = MakeDab(softTip, 32, {1, 0, 0, 1}, true);
    canvas.LayDab(softEraser, {30, 40});
    for (int y = 37; y <= 43; ++y)
        for (int x = 27; x <= 33; ++x) ASSERT_EQ(canvas.PaintedPixels().GetPixel(x, y), source.GetPixel(x, y));

    // An opaque square eraser over the whole picture (its soft resampled rim hangs off the picture) leaves
    // no trace of any paint.
    const BrushDab squareEraser = MakeDab(Solid(8, 8, Color::White()), 96, Color::White(), true);
    canvas.LayDab(squareEraser, {32, 32});
    EXPECT_EQ(canvas.PaintedPixels(), source);
}

namespace {

// A picture with a different colour in every pixel and some transparent ones.
Image Varied(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y,
                           {static_cast<float>((x * 37 + y * 11) % 256) / 255, static_cast<float>(y % 256) / 255,
                            static_cast<float>((x ^ y) % 256) / 255, (x * 3 + y) % 13 == 0 ? 0.0f : 1.0f});
    return image;
}

// The dab laid pixel by pixel from its prepared rows, the way the kernels are defined (see DabBlend.h).
void LayByHand(Image& picture, const Image& source, const BrushDab& dab, Vector2 centre) {
    const int left = static_cast<int>(std::lround(centre.x - static_cast<float>(dab.Width()) / 2));
    const int top = static_cast<int>(std::lround(centre.y - static_cast<float>(dab.Height()) / 2));
    for (int dy = 0; dy < dab.Height(); ++dy)
        for (int dx = 0; dx < dab.Width(); ++dx) {
            const int x = left + dx, y = top + dy;
            if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
            uint8_t* p = picture.Bytes().data() + (static_cast<size_t>(y) * picture.Width() + x) * 4;
            const uint8_t* s = source.Bytes().data() + (static_cast<size_t>(y) * source.Width() + x) * 4;
            const uint8_t* k = dab.KeepRow(dy) + dx * 4;
            const uint8_t* c = dab.ColourRow(dy) + dx * 4;
            for (int i = 0; i < 4; ++i)
                p[i] = dab.Erases() ? RoundedDiv255(p[i] * k[i] + s[i] * (255u - k[i]))
                                    : static_cast<uint8_t>(c[i] + RoundedDiv255(p[i] * k[i]));
        }
}

} // namespace

// Canvases of awkward sizes, dabs of every kind hanging over each edge and corner and wholly inside: the
// painted pixels and the result are exactly the blend laid pixel by pixel.
TEST(TexPaintCanvas, DabsAtTheEdgesOfAnySizeOfCanvasGiveExactlyThePixelByPixelBlend) {
    const Image softTip = MakeSoftRoundTip(64);
    const BrushDab brush = MakeDab(softTip, 33, {0.9f, 0.3f, 0.1f, 0.8f});
    const BrushDab eraser = MakeDab(softTip, 32, Color::White(), true);
    const BrushDab bigEraser = MakeDab(softTip, 64, Color::White(), true);
    const BrushDab stamp = MakeDab(DiscPicture(40), 45, Color::White());
    const BrushDab dot = MakeDab(softTip, 3, Color::White(), true);
    // Odd sizes: rows whose spans end off the kernel's 32-byte steps, and row pairs of different lengths.
    const BrushDab oddEraser = MakeDab(softTip, 45, Color::White(), true);
    for (const auto& [w, h] : {std::pair{1024, 1024}, std::pair{150, 120}, std::pair{1, 1}, std::pair{7, 300}}) {
        const Image source = Varied(w, h);
        PaintCanvas canvas(source);
        Image expected = source;
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        const std::vector<Vector2> places = {
            {0, 0},      {fw, 0},          {0, fh},          {fw, fh},         {fw / 2, 0},
            {0, fh / 2}, {fw - 3, fh / 2}, {fw / 2, fh - 1}, {fw / 2, fh / 2}, {fw / 3 + 5, fh / 3 + 7}};
        for (size_t i = 0; i < places.size() * 2; ++i) {
            // Paint first, then erase it back over the same places.
            const BrushDab& dab =
                i < places.size() ? (i % 2 ? stamp : brush)
                                  : (i % 4 == 0 ? bigEraser : (i % 4 == 1 ? eraser : (i % 4 == 2 ? dot : oddEraser)));
            const Vector2 at = places[i % places.size()];
            canvas.LayDab(dab, at);
            LayByHand(expected, source, dab, at);
            ASSERT_EQ(canvas.PaintedPixels(), expected) << w << "x" << h << ", dab " << i;
        }
        Image result = source;
        for (size_t i = 0; i < result.PixelCount(); ++i)
            if (result.Bytes()[i * 4 + 3] != 0)
                for (int c = 0; c < 3; ++c) result.Bytes()[i * 4 + c] = expected.Bytes()[i * 4 + c];
        EXPECT_EQ(canvas.ResultImage(), result) << w << "x" << h;
    }
}

TEST(TexPaintCanvas, PaintOutsideTheSourcesShapeIsAbsentFromTheResult) {
    const Image source = DiscPicture(80);
    PaintCanvas canvas(source);
    const BrushDab dab = MakeDab(MakeSoftRoundTip(40), 40, {1, 0.5f, 0, 1});
    for (int y = 0; y <= 80; y += 10)
        for (int x = 0; x <= 80; x += 10) canvas.LayDab(dab, {static_cast<float>(x), static_cast<float>(y)});

    const Image result = canvas.ResultImage();
    ASSERT_EQ(result.Width(), 80);
    ASSERT_EQ(result.Height(), 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const Color s = source.GetPixel(x, y), r = result.GetPixel(x, y);
            ASSERT_EQ(r.a, s.a) << x << "," << y;
            ASSERT_EQ(canvas.PaintedPixels().GetPixel(x, y).a, s.a) << "what is drawn keeps the shape too";
            if (s.a == 0) {
                ASSERT_EQ(r, s) << "outside the shape the source stays as it was, at " << x << "," << y;
            }
        }
    EXPECT_EQ(result.GetPixel(40, 40).r, 1.0f) << "inside the shape the paint is there";
    EXPECT_EQ(result.GetPixel(40, 40).b, 0.0f);
}

TEST(TexPaintCanvas, AFloatSourceKeepsItsExactTransparencyInTheResult) {
    Image source(4, 1, PixelFormat::RGBAFloat);
    source.SetPixel(0, 0, {0.2f, 0.2f, 0.2f, 1});
    source.SetPixel(1, 0, {0.2f, 0.2f, 0.2f, 0.0001f});
    source.SetPixel(2, 0, {0.2f, 0.2f, 0.2f, 0});
    source.SetPixel(3, 0, {0.2f, 0.2f, 0.2f, 0.5f});
    PaintCanvas canvas(source);
    canvas.LayDab(MakeDab(Solid(4, 4, Color::White()), 8, {0, 0, 1, 1}), {2, 0});

    const Image result = canvas.ResultImage();
    ASSERT_EQ(result.Format(), PixelFormat::RGBAFloat);
    EXPECT_EQ(canvas.Source(), source);
    EXPECT_EQ(result.GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(result.GetPixel(1, 0), (Color{0, 0, 1, 0.0001f})) << "a barely visible pixel keeps its paint";
    EXPECT_EQ(result.GetPixel(2, 0), source.GetPixel(2, 0));
    EXPECT_EQ(result.GetPixel(3, 0), (Color{0, 0, 1, 0.5f}));
}

TEST(TexPaintCanvas, AnEmptySourceGivesACanvasThatPaintsNothing) {
    PaintCanvas canvas{Image()};
    EXPECT_EQ(canvas.Painted(), nullptr);
    EXPECT_TRUE(canvas.LayDab(MakeDab(MakeSoftRoundTip(8), 8, Color::White()), {0, 0}).Empty());
    EXPECT_TRUE(canvas.ResultImage().Empty());
}

TEST(TexPaintDab, TheTipIsResampledTintedAndShrunkByArea) {
    // A tip whose left half is opaque white and right half transparent.
    Image tip(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) tip.SetPixel(x, y, Color::White());
    BrushDab dab;
    dab.Prepare(tip, 8, 4, {0, 1, 0, 0.5f}, false);
    ASSERT_EQ(dab.Width(), 8);
    ASSERT_EQ(dab.Height(), 4);
    // Left pixel: green at half alpha (premultiplied 128), keep 127; right pixel: nothing laid.
    EXPECT_EQ(dab.ColourRow(1)[4 * 1 + 1], 128);
    EXPECT_EQ(dab.KeepRow(1)[4 * 1 + 0], 127);
    EXPECT_EQ(dab.KeepRow(1)[4 * 1 + 3], 255) << "the alpha channel is always kept";
    EXPECT_EQ(dab.ColourRow(1)[4 * 6 + 1], 0);
    EXPECT_EQ(dab.KeepRow(1)[4 * 6 + 0], 255);

    // An eraser ignores the tint: full strength where the tip is opaque.
    dab.Prepare(tip, 8, 4, {0, 1, 0, 0.5f}, true);
    EXPECT_TRUE(dab.Erases());
    EXPECT_EQ(dab.KeepRow(1)[4 * 1 + 0], 0);

    dab.Prepare(Image(), 8, 8, Color::White(), false);
    EXPECT_TRUE(dab.Empty());
}

// A stamp dropped near the edge of a round shape moves inwards, no further than it must and no further than
// allowed, until every solid pixel of it lies on the shape; one that cannot fit so near stays where it was dropped.
TEST(TexPaintStampPlacement, AStampNearTheEdgeMovesInwardsUntilItLiesWholeOnTheShape) {
    PaintCanvas canvas(DiscPicture(100)); // radius 46 around (50, 50)
    const Image tip = Solid(20, 20, Color::White());
    auto solidOffShape = [&](const BrushDab& dab, Vector2 centre) {
        const int left = static_cast<int>(std::lround(centre.x - static_cast<float>(dab.Width()) / 2.0f));
        const int top = static_cast<int>(std::lround(centre.y - static_cast<float>(dab.Height()) / 2.0f));
        int off = 0;
        for (int y = 0; y < dab.Height(); ++y)
            for (int x = 0; x < dab.Width(); ++x)
                if (dab.KeepRow(y)[x * 4] <= 127 &&
                    !canvas.OnShape({static_cast<float>(left + x) + 0.5f, static_cast<float>(top + y) + 0.5f}))
                    ++off;
        return off;
    };
    struct Case {
        const char* what;
        int side;
        Vector2 drop;
        float reach;
        float leastShift, mostShift;
        bool whole;
    };
    const std::vector<Case> cases{
        {"in the middle", 20, {50, 50}, 10, 0, 0, true},
        {"at the right edge", 20, {88, 50}, 10, 3, 10, true},
        {"at the top left, diagonally in", 20, {22, 22}, 10, 1, 10, true},
        {"beyond its reach", 20, {99, 50}, 5, 0, 0, false},
        {"larger than the shape", 120, {50, 50}, 60, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BrushDab dab = MakeDab(tip, c.side, Color::White());
        const Vector2 placed = canvas.PlaceInsideShape(dab, c.drop, c.reach);
        const float shift = (placed - c.drop).Length();
        EXPECT_GE(shift, c.leastShift);
        EXPECT_LE(shift, c.mostShift + 0.5f);
        EXPECT_EQ(solidOffShape(dab, placed) == 0, c.whole);
    }
}
