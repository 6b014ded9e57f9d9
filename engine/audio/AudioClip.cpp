/*
 * Turns samples, whether decoded from a WAV file or made in memory, into shared clips that cannot
 * change afterwards. LoadFile reads the bytes, decodes them and hands the result to FromPcm, so
 * both ways in pass the same validity check. Failures come back as null, and only LoadFile logs
 * them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace Engine {

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, PcmData pcm) {
    // The channel test comes before the modulo, so a count of 0 never divides. Frames() and
    // Length() divide by these values and rely on this check.
    if (pcm.sampleRate <= 0 || (pcm.channels != 1 && pcm.channels != 2) ||
        pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0)
        return nullptr;
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::string& path, std::string name) {
    std::string error;
    const auto bytes = ReadWholeFile(path, &error, MAX_FILE_BYTES);
    if (!bytes) {
        Log::Error("Sound file " + path + " cannot be read: " + error);
        return nullptr;
    }
    auto pcm = DecodeWav(*bytes, &error);
    if (!pcm) {
        Log::Error("Sound file " + path + " cannot be decoded: " + error);
        return nullptr;
    }
    if (pcm->missingBytes > 0)
        Log::Warning("Sound file " + path + " is cut short: its data chunk claims " +
                     std::to_string(pcm->missingBytes) + " bytes more than the file holds; it plays as far as it goes");
    return FromPcm(std::move(name), std::move(*pcm));
}

} // namespace Engine
