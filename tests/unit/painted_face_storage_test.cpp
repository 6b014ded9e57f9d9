#include "paint/PaintedFaceStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace {

using Engine::Image;
using Mooncap::Paint::PaintedFaceStorage;

// A face to keep must have the face picture's own size: a result that differs in one side only, or is the
// picture turned a quarter (the same number of pixels), is no image of this face.
TEST(PaintedFaceStorage, AFaceOfAnotherSizeIsNotKeptEvenWhenOnlyOneSideDiffers) {
    Image source(8, 6);
    source.SetPixel(0, 0, {1, 1, 1, 1});
    for (const auto& [w, h] : {std::pair{8, 5}, std::pair{9, 6}, std::pair{6, 8}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Engine::LogCapture log;
        EXPECT_TRUE(PaintedFaceStorage::MaskedFace(Image(w, h), source).Empty());
    }
    // The right size is masked: transparent wherever the face's own picture is.
    Image painted(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) painted.SetPixel(x, y, {1, 0, 0, 1});
    const Image kept = PaintedFaceStorage::MaskedFace(painted, source);
    ASSERT_EQ(kept.Width(), 8);
    ASSERT_EQ(kept.Height(), 6);
    EXPECT_EQ(kept.GetPixel(0, 0).a, 1.0f);
    EXPECT_EQ(kept.GetPixel(1, 0).a, 0.0f);
}

} // namespace
