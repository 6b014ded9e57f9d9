#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/texpaint/BrushDab.h"
#include "engine/texpaint/PaintCanvas.h"
#include "engine/texpaint/PaintHistory.h"
#include "engine/texpaint/SoftRoundTip.h"
#include "support/PaintPictures.h"

using namespace Engine;
using namespace Engine::TexPaint;

namespace {

BrushDab Dab(int side, Color tint, bool erase = false) {
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(32, 0.3f), side, side, tint, erase);
    return dab;
}

std::vector<uint8_t> Pixels(const PaintCanvas& canvas) {
    const auto bytes = canvas.PaintedPixels().Bytes();
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Layered steps (overlapping strokes, an eraser over them, a wipe) come off one by one, each leaving exactly the
// pixels that were there before it.
TEST(TexPaintHistory, EachUndoRestoresThePicturesPixelsExactly) {
    PaintCanvas canvas(DiscPicture(64));
    std::vector<std::vector<uint8_t>> before;
    const BrushDab red = Dab(20, {1, 0, 0, 1}), blue = Dab(14, {0, 0, 1, 0.6f}), eraser = Dab(16, {1, 1, 1, 1}, true);
    auto step = [&](auto paint) {
        before.push_back(Pixels(canvas));
        canvas.BeginStep();
        paint();
        EXPECT_TRUE(canvas.EndStep());
    };
    step([&] {
        for (int x = 10; x < 50; x += 2) canvas.LayDab(red, {static_cast<float>(x), 30});
    });
    step([&] {
        for (int y = 10; y < 50; y += 2) canvas.LayDab(blue, {32, static_cast<float>(y)});
    });
    step([&] { canvas.LayDab(eraser, {32, 30}); });
    before.push_back(Pixels(canvas));
    EXPECT_TRUE(canvas.ClearPaintAsStep());
    EXPECT_EQ(canvas.History().Steps(), 4u);
    while (!before.empty()) {
        EXPECT_FALSE(canvas.Undo().Empty());
        EXPECT_EQ(Pixels(canvas), before.back()) << "after undoing step " << before.size();
        before.pop_back();
    }
    EXPECT_TRUE(canvas.Undo().Empty());
    // What an undo restores is marked for upload.
    EXPECT_FALSE(canvas.SubmitChanges().Empty());
}

TEST(TexPaintHistory, KeepsOnlyTheChangedRectangleAndTheLimitOfSteps) {
    PaintCanvas canvas(DiscPicture(100));
    const BrushDab small = Dab(8, {1, 0, 0, 1});
    canvas.BeginStep();
    canvas.LayDab(small, {50, 50});
    ASSERT_TRUE(canvas.EndStep());
    const size_t picture = 100 * 100 * 4;
    // The copy of the picture plus at most the dab's own pixels.
    EXPECT_LE(canvas.History().Bytes(), picture + 8 * 8 * 4);

    // A step that changes nothing is not kept; a wipe of a clean picture neither.
    canvas.BeginStep();
    EXPECT_FALSE(canvas.EndStep());
    PaintCanvas clean(DiscPicture(20));
    EXPECT_FALSE(clean.ClearPaintAsStep());

    const size_t limit = PaintHistory::DEFAULT_STEPS;
    EXPECT_GE(limit, 10u);
    for (size_t i = 0; i < limit + 5; ++i) {
        canvas.BeginStep();
        canvas.LayDab(small, {10.0f + static_cast<float>(i) * 4, 50});
        canvas.EndStep();
    }
    EXPECT_EQ(canvas.History().Steps(), limit);
    // Even at the limit with steps across the whole picture, at most one picture per step and the copy.
    EXPECT_LE(canvas.History().Bytes(), picture * (limit + 1));
    // Clearing without a step leaves nothing to undo: old steps would bring back pieces of old paint.
    canvas.ClearPaint();
    EXPECT_EQ(canvas.History().Steps(), 0u);
    EXPECT_TRUE(canvas.Undo().Empty());
}

TEST(TexPaintHistory, APictureOfAnotherSizeStartsWithNoSteps) {
    PaintHistory history(3);
    Image a(4, 4), b(6, 4);
    history.Begin(a);
    a.SetPixel(1, 1, {1, 0, 0, 1});
    ASSERT_TRUE(history.End(a));
    history.Begin(b);
    EXPECT_EQ(history.Steps(), 0u);
    b.SetPixel(5, 3, {0, 1, 0, 1});
    ASSERT_TRUE(history.End(b));
    // The step kept is just that pixel, and it cannot be put on the other picture.
    EXPECT_TRUE(history.Undo(a).Empty());
    EXPECT_EQ(history.Undo(b), (PixelRect{5, 3, 1, 1}));
    EXPECT_EQ(b.GetPixel(5, 3).a, 0.0f);
}
