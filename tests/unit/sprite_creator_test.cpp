/*
 * Checks how pictures on disk become sprites and how two images are combined pixel by pixel. The
 * loading tests write encoded bytes into a temporary folder, load them by path and compare the
 * sprite's pixels with what the PNG decoder yields for the same bytes. Failures are judged by a
 * null result together with the captured log lines, so an extra line or a changed message breaks a
 * test. The mask and overlap tests stay in memory and use images one pixel high, where an expected
 * value can be read off by position.
 */
#include "core/SpriteCreator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/FileManager.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

using Engine::Color;
using Engine::Image;
using Engine::PixelFormat;
using Mooncap::FileIOManager::FileManager;
using Mooncap::FileIOManager::SpriteCreator;

namespace {

// The list index is the x position. Float is the default format because the tests need alphas as
// small as 0.0001, which in eight bits would be 0.0255 of a step and round to 0.
Image Row(std::vector<Color> colors, PixelFormat format = PixelFormat::RGBAFloat) {
    Image image(static_cast<int>(colors.size()), 1, format);
    image.SetPixels(colors);
    return image;
}

std::vector<float> Alphas(const Image& image) {
    std::vector<float> alphas;
    for (const Color& c : image.GetPixels()) alphas.push_back(c.a);
    return alphas;
}

// CRC-32 in the bit-reversed form that PNG chunks use, worked out one bit at a time. The term 0u -
// (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is mixed in
// without a branch.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, as PNG stores its numbers: 200000 is 0x00030D40
// and becomes 00 03 0D 40. The vector must already reach past at + 3, since nothing is appended.
void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

class SpriteCreatorTest : public ::testing::Test {
protected:
    std::string Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (m_Temp.Path() / name).string();
        Engine::LogCapture quiet;
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(FileManager::WriteFile(path, bytes));
        return path;
    }
    std::vector<uint8_t> SmallPng() {
        Image image(3, 2);
        // x + y runs from 0 to 3, so the lowest colour byte goes from 0x60 to 0x90 and does not
        // carry into the next channel.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                image.SetPixel(x, y, Color::FromHex(0x204060 + 0x10 * static_cast<unsigned>(x + y)));
        return *Engine::EncodePng(image);
    }
    TempFolder m_Temp;
};

TEST_F(SpriteCreatorTest, LoadsASpriteOfTheWholePictureCentredAtOneHundredPixelsPerUnit) {
    const std::vector<uint8_t> png = SmallPng();
    Engine::LogCapture log;
    const auto sprite = SpriteCreator::LoadSpriteFromPath(Save("face.png", png));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect(), (Engine::Rect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->Pivot(), SpriteCreator::PIVOT_CENTER);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->GetTexture()->Pixels(), *Engine::DecodePng(png));
    EXPECT_EQ(log.Count("LoadSprite"), 0u);
}

TEST_F(SpriteCreatorTest, APreloadedPictureIsTakenDecodedAndStillGetsATextureOfItsOwn) {
    const std::vector<uint8_t> png = SmallPng();
    const std::string path = Save("early.png", png);
    // The counter is static and may have moved before this test, so only the difference is
    // checked.
    const int before = Engine::TextureCache::DecodeCount();
    Engine::TextureCache::Preload(path);
    // Once the loader is done (a picture it has not started is taken back and read here instead).
    for (int i = 0; i < 5000 && !Engine::TextureCache::IsReady(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // This load uses up the preloaded picture, which is why the same path has to be read again for
    // the second sprite.
    const auto first = SpriteCreator::LoadSpriteFromPath(path);
    const auto second = SpriteCreator::LoadSpriteFromPath(path); // read from the file again
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Engine::TextureCache::DecodeCount(), before + 1) << "the second read decodes itself, not counted";
    EXPECT_NE(first->GetTexture(), second->GetTexture());
    EXPECT_EQ(first->GetTexture()->Pixels(), *Engine::DecodePng(png));
    EXPECT_EQ(first->Name(), path);
    Engine::TextureCache::Shutdown();
}

TEST_F(SpriteCreatorTest, AMissingFileIsOnlyReportedAsMissing) {
    Engine::LogCapture log;
    const std::string path = (m_Temp.Path() / "PipkinFace.png").string();
    EXPECT_EQ(SpriteCreator::LoadSpriteFromPath(path), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "File not available on destination path " + path);
}

TEST_F(SpriteCreatorTest, BadPicturesGiveOneLoadSpriteLineAndNoSprite) {
    const std::vector<uint8_t> good = SmallPng();
    // Half of the file still begins with the PNG signature, so unlike the GIF bytes this case gets
    // past a look at the first bytes.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> flipped = good;
    // A PNG ends with the 12 bytes of its IEND chunk, and the 4 bytes before them are the checksum
    // of the previous chunk. Twenty from the end therefore falls in that chunk's data and not in
    // its checksum.
    flipped[good.size() - 20] ^= 0x40; // inside the image data: its checksum no longer matches
    std::vector<uint8_t> huge = good;
    // The signature takes 8 bytes and the chunk's length and type 4 each, so width is at 16 and
    // height at 20. The checksum at 29 covers the type and 13 data bytes, 17 from offset 12, and
    // must be computed after both sizes are written. Being valid, it leaves the size as the reason
    // for the refusal.
    PutBigEndian(huge, 16, 200000); // IHDR width and height, with a valid checksum
    PutBigEndian(huge, 20, 200000);
    PutBigEndian(huge, 29, Crc32(huge.data() + 12, 17));
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases{
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"empty", {}},
        {"truncated", truncated},
        {"bit-flipped", flipped},
        {"absurdly large", huge},
    };
    for (const auto& [what, bytes] : cases) {
        const std::string path = Save("bad.png", bytes);
        // Opened after the file is saved, so the single line expected below comes from the load.
        Engine::LogCapture log;
        EXPECT_EQ(SpriteCreator::LoadSpriteFromPath(path), nullptr) << what;
        ASSERT_EQ(log.Lines().size(), 1u) << what;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(log.Lines()[0].text.rfind("LoadSprite ", 0), 0u) << what << ": " << log.Lines()[0].text;
    }
}

TEST_F(SpriteCreatorTest, SpriteFromAnImageCopiesItAndRefusesNone) {
    Image image = Row({Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f)});
    const auto sprite = SpriteCreator::LoadSpriteFromTexture(&image);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect(), (Engine::Rect{0, 0, 2, 1}));
    // The source is a float image while the texture holds eight-bit pixels, so the comparison
    // needs the converted image.
    EXPECT_EQ(sprite->GetTexture()->Pixels(), image.ConvertTo(PixelFormat::RGBA8));

    Engine::LogCapture log;
    EXPECT_EQ(SpriteCreator::LoadSpriteFromTexture(nullptr), nullptr);
    const Image empty;
    EXPECT_EQ(SpriteCreator::LoadSpriteFromTexture(&empty), nullptr);
    // Two refused calls but one line in total: null and an image without pixels are not reported
    // alike.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SpriteCreatorTest, MaskClearsAlphaOnlyWhereTheMaskIsExactlyTransparentInPlace) {
    const Color paint(0.2f, 0.4f, 0.6f, 0.8f);
    Image image = Row({paint, paint, paint, paint});
    // White and black both appear with zero alpha, which shows that the mask's colour plays no
    // part.
    const Image mask = Row({Color(1, 1, 1, 0), Color(1, 1, 1, 0.0001f), Color(0, 0, 0, 1), Color(0, 0, 0, 0)});

    Image* result = SpriteCreator::MaskTexture(&image, &mask);
    EXPECT_EQ(result, &image); // the very image, no copy
    EXPECT_EQ(Alphas(image), (std::vector<float>{0, 0.8f, 0.8f, 0}));
    // Alpha is set to 1 on both sides so that only the colours are compared: a cleared pixel keeps
    // its red, green and blue.
    for (const Color& c : image.GetPixels()) EXPECT_EQ((Color{c.r, c.g, c.b, 1}), (Color{0.2f, 0.4f, 0.6f, 1}));

    // An RGBA8 mask: alpha 1/255 is not transparent.
    Image bytes = Row({paint, paint}, PixelFormat::RGBA8);
    Image byteMask(2, 1);
    // Byte 3 is the alpha of the first pixel and byte 7 that of the second, which stays 0. The
    // first pixel keeps its alpha of 0.8, stored as 0.8 * 255 = 204.
    byteMask.Bytes()[3] = 1;
    ASSERT_EQ(SpriteCreator::MaskTexture(&bytes, &byteMask), &bytes);
    EXPECT_EQ(bytes.Bytes()[3], 204);
    EXPECT_EQ(bytes.Bytes()[7], 0);
}

TEST_F(SpriteCreatorTest, OverlapCopiesEveryPixelThatIsNotTransparent) {
    const Color base(0.1f, 0.1f, 0.1f, 1);
    Image image = Row({base, base, base});
    const Color faint(0.9f, 0.8f, 0.7f, 0.0001f), solid(0, 1, 0, 1);
    const Image overlap = Row({Color(1, 0, 0, 0), faint, solid});
    EXPECT_EQ(SpriteCreator::OverlapTexture(&image, &overlap), &image);
    // The faint pixel replaces the base outright, its tiny alpha included. Blending would have
    // left the base almost unchanged.
    EXPECT_EQ(image.GetPixels(), (std::vector<Color>{base, faint, solid}));

    // The two formats mixed: the overlap's colour, in the image's format.
    Image bytes = Row({base, base}, PixelFormat::RGBA8);
    const Image over = Row({solid, Color::Clear()});
    SpriteCreator::OverlapTexture(&bytes, &over);
    EXPECT_EQ(bytes.GetPixel(0, 0), solid);
    // 0.1 * 255 is 25.5, which a byte cannot hold, so the expected colour goes through the same
    // format before comparing.
    EXPECT_EQ(bytes.GetPixel(1, 0), Row({base}, PixelFormat::RGBA8).GetPixel(0, 0));
}

TEST_F(SpriteCreatorTest, ImagesOfAnotherSizeAreRefusedWithTheirWarning) {
    const Color paint(0.5f, 0.5f, 0.5f, 1);
    Image image = Row({paint, paint});
    const Image image0 = image;
    const Image other = Row({Color::Clear(), Color::Clear(), Color::Clear()});

    Engine::LogCapture log;
    EXPECT_EQ(SpriteCreator::MaskTexture(&image, &other), nullptr);
    // The two calls differ on a size mismatch: the mask gives null, the overlap hands back the
    // image untouched. The mask is fully transparent, so applying any of it would have shown in
    // the comparison with the copy.
    EXPECT_EQ(SpriteCreator::OverlapTexture(&image, &other), &image);
    EXPECT_EQ(image, image0);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Orginal texture and mask texture required same size in pixel");
    EXPECT_EQ(log.Lines()[1].text, "Orginal texture and overlap texture required same size in pixel");

    // A null on either side gives null from both calls, so the overlap returns its image for a
    // wrong size but not for a missing overlap.
    EXPECT_EQ(SpriteCreator::MaskTexture(nullptr, &other), nullptr);
    EXPECT_EQ(SpriteCreator::MaskTexture(&image, nullptr), nullptr);
    EXPECT_EQ(SpriteCreator::OverlapTexture(nullptr, &other), nullptr);
    EXPECT_EQ(SpriteCreator::OverlapTexture(&image, nullptr), nullptr);
}

} // namespace
