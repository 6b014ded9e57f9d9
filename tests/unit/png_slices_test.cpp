#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <png.h>

#include "engine/io/Png.h"
#include "engine/io/PngSlices.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

// Decodes the file in steps of `step` pixels; the image, or none when the decoder did not take the file.
std::optional<Image> DecodeInSlices(const std::string& path, uint64_t step, int* steps = nullptr) {
    PngSliceDecoder decoder(path);
    int count = 1;
    while (!decoder.Step(step)) ++count;
    if (steps) *steps = count;
    return decoder.Take();
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 37x23 picture of the given simplified-API format, with a little of everything in its samples.
std::vector<uint8_t> EncodeAs(png_uint_32 format) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 37;
    png.height = 23;
    png.format = format;
    if (format & PNG_FORMAT_FLAG_COLORMAP) png.colormap_entries = 200;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 37) ^ (i >> 3));
    if (format & PNG_FORMAT_FLAG_COLORMAP)
        for (auto& p : pixels) p = static_cast<uint8_t>(p % 200);
    std::vector<uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(png) + 1);
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<uint8_t>(i * 11);
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, colours.data());
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, colours.data()));
    out.resize(size);
    return out;
}

} // namespace

// Grey, grey with alpha, colour, colour with alpha, palette (with transparent entries) and the game's own saved
// pictures come out as the whole decoder gives them; 16-bit samples (which it converts) are left to it, as are damaged and cut-short files.
TEST(PngSlicesTest, TakesWhatItDecodesAlikeAndLeavesTheRestToTheWholeDecoder) {
    TempFolder folder;
    struct Case {
        const char* name;
        png_uint_32 format;
        bool taken;
    };
    const Case cases[] = {
        {"grey", PNG_FORMAT_GRAY, true},
        {"grey and alpha", PNG_FORMAT_GA, true},
        {"colour", PNG_FORMAT_RGB, true},
        {"colour and alpha", PNG_FORMAT_RGBA, true},
        {"palette with alpha", PNG_FORMAT_RGBA_COLORMAP, true},
        {"16-bit linear", PNG_FORMAT_LINEAR_RGB_ALPHA, false},
    };
    for (const Case& c : cases) {
        const std::string path = (folder.Path() / "picture.png").string();
        const std::vector<uint8_t> bytes = EncodeAs(c.format);
        WriteBytes(path, bytes);
        const auto whole = DecodePng(bytes);
        ASSERT_TRUE(whole) << c.name;
        const auto sliced = DecodeInSlices(path, 7);
        ASSERT_EQ(sliced.has_value(), c.taken) << c.name;
        if (sliced) {
            ASSERT_EQ(sliced->Width(), whole->Width()) << c.name;
            EXPECT_TRUE(std::ranges::equal(sliced->Bytes(), whole->Bytes())) << c.name;
        }
    }
    // The game's own saved pictures (painted faces) state sRGB.
    Image saved(19, 7);
    for (int x = 0; x < 19; ++x) saved.SetPixel(x, x % 7, {0.2f * static_cast<float>(x % 5), 0.5f, 1, 0.5f});
    const std::string savedPath = (folder.Path() / "saved.png").string();
    ASSERT_TRUE(SavePngFile(savedPath, saved));
    const auto savedSliced = DecodeInSlices(savedPath, 5);
    ASSERT_TRUE(savedSliced) << "a picture the game saved";
    EXPECT_TRUE(std::ranges::equal(savedSliced->Bytes(), LoadPngFile(savedPath)->Bytes()));

    const std::vector<uint8_t> good = EncodeAs(PNG_FORMAT_RGBA);
    std::vector<uint8_t> damaged = good;
    damaged[damaged.size() / 2] ^= 0x5A;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> bad = {
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"damaged", damaged},
        {"not a PNG", std::vector<uint8_t>(100, 'x')},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : bad) {
        const std::string path = (folder.Path() / "bad.png").string();
        WriteBytes(path, bytes);
        EXPECT_FALSE(DecodeInSlices(path, 64)) << name;
    }
    EXPECT_FALSE(DecodeInSlices((folder.Path() / "missing.png").string(), 64));
}

// Every picture of the game: the slices take it and give LoadPngFile's bytes, or leave it to LoadPngFile; the
// largest ones, the backgrounds the slices are for, are taken and spread over several steps.
TEST(PngSlicesTest, EveryPictureOfTheGameDecodesInSlicesAsWhole) {
    const std::filesystem::path assets = std::filesystem::path(MOONCAP_TEST_BINARY_DIR) / "src" / "assets";
    ASSERT_TRUE(std::filesystem::is_directory(assets)) << assets << ": the build makes the assets";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    ASSERT_GT(files.size(), 50u);
    const auto pixels = [](const std::filesystem::path& file) {
        const auto size = ReadPngSize(file.string());
        return size ? static_cast<uint64_t>(size->first) * static_cast<uint64_t>(size->second) : 0;
    };
    std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) { return pixels(a) > pixels(b); });
    size_t taken = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string path = files[i].string();
        int steps = 0;
        const auto sliced = DecodeInSlices(path, PngSliceDecoder::STEP_PIXELS, &steps);
        if (i < 3) {
            ASSERT_TRUE(sliced) << path << " is one of the largest pictures";
            EXPECT_GT(steps, 3) << path;
        }
        if (!sliced) continue;
        ++taken;
        const auto whole = LoadPngFile(path);
        ASSERT_TRUE(whole) << path;
        ASSERT_EQ(sliced->Width(), whole->Width()) << path;
        ASSERT_EQ(sliced->Height(), whole->Height()) << path;
        EXPECT_TRUE(std::ranges::equal(sliced->Bytes(), whole->Bytes())) << path;
    }
    EXPECT_GT(taken, files.size() * 9 / 10) << "pictures left to the whole decoder: " << files.size() - taken;
}
