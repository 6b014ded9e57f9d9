/*
 * Tests PNG encoding, decoding and file access, mostly by building byte vectors and bending them.
 * Good bytes come from the encoder through Pattern and Encoded; Chunks and Find then locate the
 * parts to cut or flip, while HeaderClaiming assembles a picture by hand whose size may be absurd
 * but whose checksums hold. The failure tests of decoding and files run under LogCapture, because
 * a refusal must return no value and write exactly one log line.
 */
#include "engine/io/Png.h"

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

// Every value of every channel appears somewhere, including colour under alpha 0.
Image Pattern(int width, int height) {
    Image image(width, height);
    std::span<uint8_t> bytes = image.Bytes();
    // For pixel p and channel c this is 29p + 7c modulo 256: the first pixel is 0, 7, 14, 21 and
    // the second starts at 29. As 29 is odd, a channel runs through all 256 values once the image
    // has 256 pixels, as 64x33 does and 7x3 does not.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 4);
    return image;
}

std::vector<uint8_t> Encoded(const Image& image) {
    auto bytes = EncodePng(image);
    // EXPECT, since ASSERT returns without a value and cannot be used in a function that returns
    // one. A failed encode thus goes on as an empty vector.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

// The type stands at offset + 4, the data at offset + 8 and the checksum at offset + 8 + length.
struct Chunk {
    size_t offset; // of the length field
    uint32_t length;
    std::string type;
};

// The caller makes sure that at + 3 is inside the vector. The bytes 0x28, 0, 0, 0 give 671088640.
uint32_t ReadBigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> chunks;
    // Starts behind the 8 signature bytes. Length, type and checksum take 12 bytes besides the
    // data, so the 13-byte header chunk at 8 puts the next one at 33. The walk expects a
    // well-formed PNG; here it gets the encoder's own output.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = ReadBigEndian(png, at);
        chunks.push_back({at, length, std::string(png.begin() + at + 4, png.begin() + at + 8)});
        at += 12 + length;
    }
    return chunks;
}

// The result refers into `chunks`, which has to outlive it, so the caller keeps the vector in a
// local.
const Chunk& Find(const std::vector<Chunk>& chunks, const std::string& type) {
    for (const Chunk& c : chunks)
        if (c.type == type) return c;
    throw std::runtime_error("no " + type + " chunk");
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the lowest bit is set and 0 otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendChunk(std::vector<uint8_t>& png, const std::string& type, const std::vector<uint8_t>& data) {
    auto put32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    };
    put32(static_cast<uint32_t>(data.size()));
    // Kept as an index, because the inserts may move the vector's storage. The checksum runs from
    // here, over type and data but not the length.
    const size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    put32(Crc32(png.data() + typeAt, png.size() - typeAt));
}

// A well-formed header for an RGBA8 image of the given size, followed by a little image data.
std::vector<uint8_t> HeaderClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<uint8_t>(v >> shift));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, not interlaced
    // AppendChunk computes a matching checksum, so a refusal cannot be put down to a damaged
    // header.
    AppendChunk(png, "IHDR", ihdr);
    AppendChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00});
    AppendChunk(png, "IEND", {});
    return png;
}

TEST(PngTest, RoundTripKeepsEveryByte) {
    for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {64, 33}}) {
        const Image image = Pattern(w, h);
        const auto decoded = DecodePng(Encoded(image));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, image) << w << "x" << h;
    }
}

TEST(PngTest, BytesAfterTheEndChunkAreIgnored) {
    const Image image = Pattern(5, 5);
    std::vector<uint8_t> bytes = Encoded(image);
    bytes.insert(bytes.end(), {'e', 'x', 't', 'r', 'a'});
    const auto decoded = DecodePng(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, image);
}

TEST(PngTest, FloatImageIsStoredAsItsEightBitForm) {
    Image image(2, 2, PixelFormat::RGBAFloat);
    // Holds channels below 0 and above 1 and an alpha far below 1/255. The expected image is
    // ConvertTo's, so the encoder has to treat them just as that does.
    image.SetPixels({Color(0.2f, 0.4f, 0.6f, 0.0001f), Color(1, 1, 1, 1), Color(-1, 2, 0.5f, 0.5f), Color::Clear()});
    const auto decoded = DecodePng(Encoded(image));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, image.ConvertTo(PixelFormat::RGBA8));
}

TEST(PngTest, BadInputGivesNoImageAndOneLogLine) {
    const std::vector<uint8_t> good = Encoded(Pattern(40, 30));
    const std::vector<Chunk> chunks = Chunks(good);
    const Chunk& ihdr = Find(chunks, "IHDR");
    const Chunk& idat = Find(chunks, "IDAT");
    // Leaves room for the cut and the flip below that land in the middle of the image data.
    ASSERT_GT(idat.length, 20u);

    auto truncated = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + length); };
    auto flipped = [&](size_t at, uint8_t mask) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= mask;
        return bytes;
    };
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        std::string said;
    };
    // A few bytes claiming a chunk of 640 MiB after the header.
    std::vector<uint8_t> lyingChunk(good.begin(), good.begin() + idat.offset);
    lyingChunk.insert(lyingChunk.end(), {0x28, 0x00, 0x00, 0x00, 's', 'P', 'L', 'T', 1, 2, 3, 4, 5, 6, 7, 8});
    // The good image data follows, so the oversized chunk is the one thing that differs from a
    // readable file.
    lyingChunk.insert(lyingChunk.end(), good.begin() + idat.offset, good.end());
    const std::string text = "hello, this is not a picture";
    // Header offset + 12 is 20, which leaves the width but not the height. Offset + 8 + 2 is the
    // third width byte, where 0x04 turns 40 into 1064, still below the default side limit, so it
    // is not the limit that refuses it. The end chunk has no data and is 12 bytes long, hence size
    // - 12.
    const Case cases[] = {
        {"empty", {}, "no bytes"},
        {"text", std::vector<uint8_t>(text.begin(), text.end()), "not a PNG"},
        {"half a signature", truncated(4), "not a PNG"},
        {"signature only", truncated(8), "truncated"},
        {"inside the header", truncated(ihdr.offset + 12), "truncated"},
        {"after the header", truncated(idat.offset), "truncated"},
        {"inside the image data", truncated(idat.offset + 8 + idat.length / 2), "truncated"},
        {"before the image data checksum", truncated(idat.offset + 8 + idat.length), "truncated"},
        {"before the end chunk", truncated(good.size() - 12), "truncated"},
        {"inside the end chunk", truncated(good.size() - 1), "truncated"},
        {"signature bit", flipped(1, 0x20), "not a PNG"},
        {"width bit", flipped(ihdr.offset + 8 + 2, 0x04), ""},
        {"header checksum bit", flipped(ihdr.offset + 8 + 13, 0x01), ""},
        {"image data bit", flipped(idat.offset + 8 + idat.length / 2, 0x10), ""},
        {"image data length bit", flipped(idat.offset + 1, 0x80), ""},
        {"image data checksum bit", flipped(idat.offset + 8 + idat.length, 0x02), ""},
        {"huge header", HeaderClaiming(100000, 100000), "100000x100000"},
        {"chunk longer than the file", lyingChunk, "claims 671088640 bytes"},
        {"zero width", HeaderClaiming(0, 10), ""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(DecodePng(c.bytes).has_value()) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(log.Contains("PNG decode failed")) << c.name << ": " << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(c.said)) << c.name << ": " << log.Lines()[0].text;
    }
}

TEST(PngTest, SizeLimitsAreCheckedBeforeDecoding) {
    const std::vector<uint8_t> png = Encoded(Pattern(20, 10));
    struct Case {
        PngLimits limits;
        bool accepted;
    };
    // The picture is 20x10, so 200 pixels: both limits are inclusive, and 19 or 199 is one too
    // few. 64u << 20 is 67108864, just 8192 times 8192.
    const Case cases[] = {{{20, 200}, true}, {{19, 200}, false}, {{20, 199}, false}, {{8192, 64u << 20}, true}};
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(DecodePng(png, c.limits).has_value(), c.accepted)
            << c.limits.maxDimension << " " << c.limits.maxPixels;
        EXPECT_EQ(log.Lines().size(), c.accepted ? 0u : 1u);
    }
    // The defaults allow 8192 on a side but no more.
    LogCapture log;
    // Only 8193 pixels in all, so the side and not the pixel count refuses it.
    EXPECT_FALSE(DecodePng(HeaderClaiming(8193, 1)).has_value());
    EXPECT_TRUE(log.Contains("wider or taller than 8192"));
}

TEST(PngTest, ReadPngSizeTrustsOnlyAWholeHeader) {
    const std::vector<uint8_t> good = HeaderClaiming(300, 20);
    auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<std::pair<int, int>> size;
    };
    // The height ends at byte 24: 8 for the signature, 4 for the length, 4 for the type and 8 for
    // the two sides. A cut at 23 loses its last byte, and index 12 is the first letter of the
    // type. 0x80000000 is one more than a 32-bit int holds.
    const Case cases[] = {
        {"whole header", good, std::pair<int, int>{300, 20}},
        {"cut inside the height", std::vector<uint8_t>(good.begin(), good.begin() + 23), std::nullopt},
        {"last signature byte wrong", with(7, 'x'), std::nullopt},
        {"first chunk no header", with(12, 'i'), std::nullopt},
        {"no width", HeaderClaiming(0, 20), std::nullopt},
        {"width beyond an int", HeaderClaiming(0x80000000u, 20), std::nullopt},
        {"height beyond an int", HeaderClaiming(300, 0xFFFFFFFFu), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPngSize(c.bytes), c.size) << c.name;
}

TEST(PngTest, EncodeRefusesEmptyAndOversizedImages) {
    LogCapture log;
    EXPECT_FALSE(EncodePng(Image()).has_value());
    // 25 pixels are within 100, so it is the side of 5 against 4 that refuses.
    EXPECT_FALSE(EncodePng(Pattern(5, 5), PngLimits{4, 100}).has_value());
    EXPECT_EQ(log.Count("PNG encode failed"), 2u);
}

TEST(PngTest, RandomDamageNeverCrashes) {
    const std::vector<uint8_t> good = Encoded(Pattern(16, 16));
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(20241031);
    LogCapture log;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        // Two flips can hit the same bit and cancel out, so a round may still decode, and the
        // check below accepts both results.
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
        log.Clear();
        const auto image = DecodePng(bytes);
        // Most damage is caught by a checksum; whatever the outcome, a failure writes exactly one line.
        EXPECT_EQ(log.Lines().size(), image ? 0u : 1u);
    }
}

class PngFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (m_Folder.Path() / name).string(); }

    TempFolder m_Folder;
};

TEST_F(PngFileTest, SaveAndLoad) {
    const Image image = Pattern(9, 4);
    ASSERT_TRUE(SavePngFile(PathOf("face.png"), image));
    const auto loaded = LoadPngFile(PathOf("face.png"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, image);

    // Saving again replaces the file and leaves nothing else behind.
    ASSERT_TRUE(SavePngFile(PathOf("face.png"), Pattern(3, 3)));
    EXPECT_EQ(LoadPngFile(PathOf("face.png"))->Width(), 3);
    // One entry in the folder means that no temporary is left beside face.png.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_Folder.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(PngFileTest, FailuresNameTheFile) {
    LogCapture log;
    EXPECT_FALSE(LoadPngFile(PathOf("missing.png")).has_value());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(PathOf("missing.png")));

    log.Clear();
    const std::string junk = "junk";
    ASSERT_TRUE(WriteFileAtomically(PathOf("junk.png"), {reinterpret_cast<const uint8_t*>(junk.data()), junk.size()}));
    EXPECT_FALSE(LoadPngFile(PathOf("junk.png")).has_value());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(PathOf("junk.png")));
    EXPECT_TRUE(log.Contains("not a PNG"));

    log.Clear();
    EXPECT_FALSE(SavePngFile(PathOf("no-such-folder/face.png"), Pattern(2, 2)));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(PathOf("no-such-folder/face.png")));
}

} // namespace
} // namespace Engine
