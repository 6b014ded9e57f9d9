// Any bytes through the Ogg Vorbis decoder, once with the page checks a sound file gets and once without them,
// so that the fuzzer also reaches the Vorbis decoder behind them (it seldom makes a valid page checksum).
// Neither may crash; what is accepted must be a sound the mixer can play.
#include <cstdint>
#include <cstdlib>

#include "engine/audio/OggDecoder.h"

namespace {

void CheckPlayable(const Engine::PcmData& pcm) {
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.sampleRate <= 0 || pcm.samples.empty() ||
        pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto pcm = Engine::DecodeOgg({data, size})) CheckPlayable(*pcm);
    if (auto decoding = Engine::OggDecoding::Open({data, size}, nullptr, false)) {
        Engine::OggDecoding::Progress progress;
        while ((progress = decoding->Step(4096)) == Engine::OggDecoding::Progress::More) {}
        if (progress == Engine::OggDecoding::Progress::Done) CheckPlayable(decoding->Take());
    }
    return 0;
}
