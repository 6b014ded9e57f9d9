/*
 * Builds clips from samples or from whole files; a file goes through ClipDecoding, which ends in
 * FromPcm, so both ways meet the same checks.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>

#include "engine/audio/ClipDecoding.h"

namespace Engine {

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, PcmData pcm) {
    if (pcm.sampleRate <= 0 || (pcm.channels != 1 && pcm.channels != 2) ||
        pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0)
        return nullptr;
    // The constructor is private, so make_shared cannot call it.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::string& path, std::string name) {
    ClipDecoding decoding(path, std::move(name));
    decoding.Step(SIZE_MAX);
    return decoding.Take();
}

} // namespace Engine
