/*
 * Checks Image in both pixel formats, four bytes or four floats per pixel. Pixels go in through
 * SetPixel or SetPixels and come back by two routes, the Color accessors and the raw Bytes or
 * Floats views, so the storage layout and the value conversion are tested apart. Where a call must
 * change nothing, the image is compared with a copy taken beforehand.
 */
#include "engine/render/Image.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ImageTest, NewImageIsTransparentInEitherFormat) {
    for (PixelFormat format : {PixelFormat::RGBA8, PixelFormat::RGBAFloat}) {
        const Image image(3, 2, format);
        EXPECT_EQ(image.Width(), 3);
        EXPECT_EQ(image.Height(), 2);
        EXPECT_EQ(image.Format(), format);
        EXPECT_FALSE(image.Empty());
        const std::vector<Color> pixels = image.GetPixels();
        ASSERT_EQ(pixels.size(), 6u);
        for (const Color& c : pixels) EXPECT_EQ(c, Color::Clear());
    }
}

TEST(ImageTest, NonPositiveSizeGivesEmptyImage) {
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 4}, {4, -7}}) {
        const Image image(w, h);
        EXPECT_TRUE(image.Empty()) << w << "x" << h;
        EXPECT_TRUE(image.Bytes().empty());
        EXPECT_TRUE(image.GetPixels().empty());
    }
    EXPECT_TRUE(Image().Empty());
}

TEST(ImageTest, RawBytesAreRowsFromTheTopFourBytesPerPixel) {
    Image image(2, 2);
    image.SetPixel(1, 0, Color(1, 0, 0, 1));    // top right
    image.SetPixel(0, 1, Color(0, 0, 1, 0.5f)); // bottom left
    const std::span<const uint8_t> bytes = image.Bytes();
    ASSERT_EQ(bytes.size(), 16u);
    // Pixel (x, y) starts at byte (y * width + x) * 4, so (1, 0) is at 4 and (0, 1) at 8.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 12), (std::vector<uint8_t>{0, 0, 255, 128}));
    EXPECT_TRUE(image.Floats().empty());

    const std::vector<Color> pixels = image.GetPixels();
    EXPECT_EQ(pixels[1], Color(1, 0, 0, 1));
    // Compared with GetPixel and not with the colour written: alpha 0.5 is stored as 128 and reads
    // back as 128 / 255, about 0.502.
    EXPECT_EQ(pixels[2], image.GetPixel(0, 1));
}

TEST(ImageTest, ByteChannelsClampAndRound) {
    struct Case {
        float in;
        uint8_t stored;
    };
    // The nearest byte wins: 0.498 * 255 is 126.99 and gives 127, where cutting off the fraction
    // would give 126. NaN needs its own rule, since converting it straight to an integer is
    // undefined in C++.
    const Case cases[] = {{0.0f, 0},
                          {1.0f, 255},
                          {0.5f, 128},
                          {0.498f, 127},
                          {1.0f / 255.0f, 1},
                          {-3.0f, 0},
                          {7.0f, 255},
                          {0.0001f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 255}};
    for (const Case& c : cases) {
        Image image(1, 1);
        image.SetPixel(0, 0, Color(c.in, c.in, c.in, c.in));
        EXPECT_EQ(image.Bytes()[3], c.stored) << "channel " << c.in;
        EXPECT_FLOAT_EQ(image.GetPixel(0, 0).a, c.stored / 255.0f);
    }
}

TEST(ImageTest, FloatImageKeepsTinyAlphaDistinctFromZero) {
    Image image(2, 1, PixelFormat::RGBAFloat);
    image.SetPixel(0, 0, Color(0.25f, 0.5f, 0.75f, 0.0001f));
    const std::vector<Color> pixels = image.GetPixels();
    EXPECT_EQ(pixels[0].a, 0.0001f);
    EXPECT_NE(pixels[0].a, 0.0f);
    EXPECT_EQ(pixels[1].a, 0.0f);
    EXPECT_EQ(image.Floats()[3], 0.0001f);
    EXPECT_TRUE(image.Bytes().empty());
}

TEST(ImageTest, SetPixelsNeedsTheExactCount) {
    Image image(2, 2, PixelFormat::RGBAFloat);
    const Image before = image;
    // One colour too few, then one too many, for the four pixels. Both are refused whole, with no
    // partial write.
    EXPECT_FALSE(image.SetPixels(std::vector<Color>(3, Color::White())));
    EXPECT_FALSE(image.SetPixels(std::vector<Color>(5, Color::White())));
    EXPECT_EQ(image, before);

    // Four different reds make a wrong order visible. The last one belongs to (1, 1), index 1 * 2
    // + 1 = 3.
    const std::vector<Color> pixels = {Color(0.1f, 0, 0, 1), Color(0.2f, 0, 0, 1), Color(0.3f, 0, 0, 1),
                                       Color(0.4f, 0, 0, 0.0001f)};
    EXPECT_TRUE(image.SetPixels(pixels));
    EXPECT_EQ(image.GetPixels(), pixels);
    EXPECT_EQ(image.GetPixel(1, 1), pixels[3]);
}

TEST(ImageTest, OutsideCoordinatesReadTransparentAndIgnoreWrites) {
    Image image(2, 2);
    image.SetPixels(std::vector<Color>(4, Color::White()));
    const Image before = image;
    // One step past each edge, then far outside. Without a check on x, (2, 0) would compute index
    // 2 and blacken pixel (0, 1), which the final comparison would catch.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100, 100}}) {
        image.SetPixel(x, y, Color::Black());
        EXPECT_EQ(image.GetPixel(x, y), Color::Clear());
    }
    EXPECT_EQ(image, before);
}

TEST(ImageTest, ConvertBetweenFormats) {
    Image bytes(2, 1);
    bytes.SetPixel(0, 0, Color(1, 0.5f, 0, 0.2f));
    bytes.SetPixel(1, 0, Color(0, 0, 0, 1));

    const Image floats = bytes.ConvertTo(PixelFormat::RGBAFloat);
    EXPECT_EQ(floats.Format(), PixelFormat::RGBAFloat);
    EXPECT_EQ(floats.GetPixels(), bytes.GetPixels());
    // The way back loses nothing, because a float made from byte n as n / 255 rounds to n again.
    EXPECT_EQ(floats.ConvertTo(PixelFormat::RGBA8), bytes);
    EXPECT_EQ(bytes.ConvertTo(PixelFormat::RGBA8), bytes);

    Image precise(1, 1, PixelFormat::RGBAFloat);
    // In channel order: too large, negative, too small for one byte step, and a half that rounds
    // up.
    precise.SetPixel(0, 0, Color(2.0f, -1.0f, 0.0001f, 0.5f));
    const Image rounded = precise.ConvertTo(PixelFormat::RGBA8);
    EXPECT_EQ(std::vector<uint8_t>(rounded.Bytes().begin(), rounded.Bytes().end()),
              (std::vector<uint8_t>{255, 0, 0, 128}));
}

TEST(ImageTest, CopiesAreIndependent) {
    Image original(1, 1);
    Image copy = original;
    copy.SetPixel(0, 0, Color::White());
    EXPECT_EQ(original.GetPixel(0, 0), Color::Clear());
    Image moved = std::move(copy);
    EXPECT_EQ(moved.GetPixel(0, 0), Color::White());
}

} // namespace
} // namespace Engine
