/*
 * Converts between PNG bytes and RGBA8 images through libpng's simplified API. The public decoding
 * functions, for memory and for files, end in one Decode, which checks signature, chunk lengths
 * and declared size, in that order, before a pixel buffer exists; the encoding ones share Encode
 * in the same way. Both helpers report a failure as text in `error`, and the public functions
 * decide whether it becomes a log line. Reading just a picture's size skips libpng and looks at
 * the first 24 bytes.
 */
#include "engine/io/Png.h"

#include <cstring>
#include <fstream>

#include <png.h>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace Engine {
namespace {
constexpr size_t SIGNATURE_BYTES = 8;
constexpr size_t CHUNK_FRAME_BYTES = 12; // length, type, checksum

// Needs four readable bytes at `at`. Each byte is widened before its shift, since a plain uint8_t
// would become a signed int, which 0x80 << 24 does not fit. The bytes 00 00 01 00 give 256.
uint32_t ReadBigEndian(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// Walks the chunks up to IEND before libpng sees them. libpng allocates a chunk's declared length
// before reading it, so a few bytes claiming a 2 GB chunk would otherwise cost 2 GB; and it stops
// after the pixel data, so a file cut off before its end would otherwise pass for a whole one.
// Bytes after IEND are allowed (some tools append data).
std::optional<std::string> CheckChunkFrames(std::span<const uint8_t> bytes) {
    // The caller must have made sure of at least 8 bytes: with fewer, the unsigned subtraction in
    // the loop condition would wrap to a huge number.
    size_t at = SIGNATURE_BYTES;
    while (bytes.size() - at >= CHUNK_FRAME_BYTES) {
        const uint64_t length = ReadBigEndian(bytes.data() + at);
        const size_t left = bytes.size() - at - CHUNK_FRAME_BYTES;
        // Holding each length to what is left keeps `at` from passing the end. In a 100-byte file
        // with a chunk at 33, left is 100 - 33 - 12 = 55, so a length of 56 is refused.
        if (length > left)
            return "truncated (a chunk claims " + std::to_string(length) + " bytes, " + std::to_string(left) +
                   " remain)";
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return std::nullopt;
        at += CHUNK_FRAME_BYTES + static_cast<size_t>(length);
    }
    return "truncated (no IEND chunk)";
}

std::string SizeText(uint64_t width, uint64_t height) { return std::to_string(width) + "x" + std::to_string(height); }

std::optional<std::string> CheckLimits(uint64_t width, uint64_t height, const PngLimits& limits) {
    // A negative limit counts as 0 and so refuses every image; cast directly, it would become an
    // enormous one.
    const uint64_t maxDimension = static_cast<uint64_t>(limits.maxDimension > 0 ? limits.maxDimension : 0);
    if (width == 0 || height == 0) return "image of " + SizeText(width, height) + " pixels has no area";
    if (width > maxDimension || height > maxDimension)
        return "image of " + SizeText(width, height) + " pixels is wider or taller than " +
               std::to_string(maxDimension);
    // With the default limits 8192 x 8192 is exactly 67108864 pixels and passes. The 64-bit
    // product cannot wrap, as both sides are within an int by now.
    if (width * height > limits.maxPixels)
        return "image of " + SizeText(width, height) + " pixels has more than " + std::to_string(limits.maxPixels) +
               " pixels";
    return std::nullopt;
}

std::optional<Image> Decode(std::span<const uint8_t> bytes, const PngLimits& limits, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes";
        return std::nullopt;
    }
    if (bytes.size() < SIGNATURE_BYTES || png_sig_cmp(bytes.data(), 0, SIGNATURE_BYTES) != 0) {
        error = "not a PNG (no PNG signature)";
        return std::nullopt;
    }
    if (auto problem = CheckChunkFrames(bytes)) {
        error = *problem;
        return std::nullopt;
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Reads the header only. libpng keeps pointing into `bytes` until the pixels are read, so they
    // must stay in place until then.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = std::string("unreadable header: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    if (auto refused = CheckLimits(png.width, png.height, limits)) {
        error = *refused;
        png_image_free(&png);
        return std::nullopt;
    }

    // Set after the header is read, because that step stores the file's own format here; libpng
    // then converts to this one.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height), PixelFormat::RGBA8);
    // Stride 0: rows of width * 4 bytes, top row first, as Image stores them.
    if (!png_image_finish_read(&png, nullptr, image.Bytes().data(), 0, nullptr)) {
        error = std::string("damaged image data: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    png_image_free(&png);
    return image;
}

std::optional<std::vector<uint8_t>> Encode(const Image& image, const PngLimits& limits, std::string& error) {
    if (image.Empty()) {
        error = "the image is empty";
        return std::nullopt;
    }
    if (auto refused =
            CheckLimits(static_cast<uint64_t>(image.Width()), static_cast<uint64_t>(image.Height()), limits)) {
        error = *refused;
        return std::nullopt;
    }
    // An RGBA8 image is encoded without a copy; `converted` then stays empty and `source` refers
    // to the caller's image.
    const Image converted = image.Format() == PixelFormat::RGBA8 ? Image() : image.ConvertTo(PixelFormat::RGBA8);
    const Image& source = image.Format() == PixelFormat::RGBA8 ? image : converted;

    // First guess at the compressed size; libpng reports the size it needs when the guess is short.
    std::vector<uint8_t> out(source.Bytes().size() / 2 + 1024);
    // A 100 x 100 image has 40000 bytes, so the first buffer holds 21024. If the PNG needs 30000,
    // the first attempt fails with size = 30000 and the second has room for it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = static_cast<png_uint_32>(source.Width());
        png.height = static_cast<png_uint_32>(source.Height());
        png.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = out.size();
        const int ok = png_image_write_to_memory(&png, out.data(), &size, 0, source.Bytes().data(), 0, nullptr);
        const std::string message = png.message;
        png_image_free(&png);
        if (ok) {
            out.resize(size);
            return out;
        }
        // A failure that asks for no more room has some other cause, which a larger buffer would
        // not cure.
        if (size <= out.size()) {
            error = "libpng: " + message;
            return std::nullopt;
        }
        out.resize(size);
    }
    error = "libpng kept asking for a larger buffer";
    return std::nullopt;
}
} // namespace

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, const PngLimits& limits) {
    std::string error;
    auto image = Decode(bytes, limits, error);
    if (!image) Log::Warning("PNG decode failed: " + error);
    return image;
}

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string& error, const PngLimits& limits) {
    return Decode(bytes, limits, error);
}

std::optional<std::vector<uint8_t>> EncodePng(const Image& image, const PngLimits& limits) {
    std::string error;
    auto bytes = Encode(image, limits, error);
    if (!bytes) Log::Warning("PNG encode failed: " + error);
    return bytes;
}

std::optional<Image> LoadPngFile(const std::string& path, const PngLimits& limits) {
    std::string error;
    std::optional<Image> image;
    if (auto bytes = ReadWholeFile(path, &error)) image = Decode(*bytes, limits, error);
    if (!image) Log::Warning("Cannot load PNG file '" + path + "': " + error);
    return image;
}

bool SavePngFile(const std::string& path, const Image& image) {
    std::string error;
    // Encoding finishes before the file is touched, so an image that cannot be encoded leaves an
    // earlier file as it was.
    auto bytes = Encode(image, PngLimits{}, error);
    if (bytes && WriteFileAtomically(path, *bytes, &error)) return true;
    Log::Warning("Cannot save PNG file '" + path + "': " + error);
    return false;
}

std::optional<std::pair<int, int>> ReadPngSize(std::span<const uint8_t> bytes) {
    // The signature, then the first chunk, which is always the header: length, "IHDR", width, height.
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature 8 bytes, length 4, type 4, width 4, height 4; hence the offsets 12, 16 and 20
    // below.
    if (bytes.size() < 24) return std::nullopt;
    const uint8_t* head = bytes.data();
    if (std::memcmp(head, SIGNATURE, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    auto bigEndian = [&](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
               uint32_t{head[at + 3]};
    };
    const uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<std::pair<int, int>> ReadPngSize(const std::string& path) {
    uint8_t head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    return ReadPngSize(std::span<const uint8_t>(head));
}

} // namespace Engine
