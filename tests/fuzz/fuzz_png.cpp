// Any bytes through the PNG decoder; whatever decodes must survive an encode and decode unchanged.
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Png.h"

namespace {
// Smaller than the game's limits so that each run stays fast; the limit checks are the same code.
constexpr Engine::PngLimits LIMITS{1024, 512 * 1024};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input logs a line; printing them would slow the fuzzer to a crawl.
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = Engine::DecodePng({data, size}, LIMITS);
    if (!image) return 0;
    if (image->Empty() || image->Width() > LIMITS.maxDimension || image->Height() > LIMITS.maxDimension) std::abort();
    const auto encoded = Engine::EncodePng(*image, LIMITS);
    if (!encoded) std::abort();
    const auto decoded = Engine::DecodePng(*encoded, LIMITS);
    if (!decoded || !(*decoded == *image)) std::abort();
    return 0;
}
