#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

// Images beyond these are refused before any pixel memory is taken. The defaults allow 8192 x 8192
// (256 MiB as RGBA8); a caller reading untrusted bytes in bulk may pass tighter ones.
struct PngLimits {
    int maxDimension = 8192;
    uint64_t maxPixels = uint64_t{64} * 1024 * 1024;
};

// Any PNG (grey, palette, 16-bit, interlaced ...) to an RGBA8 image. Bytes that are no PNG, are cut
// short, damaged or too large give none and one log line saying what was wrong.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, const PngLimits& limits = {});
// The same without the log line: what was wrong goes to `error`, for callers that write their own line.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string& error, const PngLimits& limits = {});

// An 8-bit RGBA PNG. Float images are clamped to 0..1 and rounded to 8 bits per channel first.
// Empty or oversized images give none and one log line.
std::optional<std::vector<uint8_t>> EncodePng(const Image& image, const PngLimits& limits = {});

// As above, for files. The log line names the file. Saving replaces the file atomically.
std::optional<Image> LoadPngFile(const std::string& path, const PngLimits& limits = {});
bool SavePngFile(const std::string& path, const Image& image);
// Width and height from a PNG's header (its first 24 bytes: signature, then the IHDR chunk) without
// decoding it; none when the bytes or the file do not start as a PNG does or declare a size of 0 or beyond
// INT_MAX. No log line: for checking a size or guessing what a decode will cost.
std::optional<std::pair<int, int>> ReadPngSize(std::span<const uint8_t> bytes);
std::optional<std::pair<int, int>> ReadPngSize(const std::string& path);

} // namespace Engine
