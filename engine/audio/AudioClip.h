#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"

namespace Engine {

// A decoded sound: 16-bit interleaved samples of one or two channels at the file's own rate (the output
// backend converts the rate while mixing). Immutable once made and shared between the sources playing it;
// two clips are the same sound when they are the same object.
class AudioClip {
public:
    // Larger sound files are refused rather than decoded (about six minutes of 16-bit stereo at 44.1 kHz).
    static constexpr size_t MAX_FILE_BYTES = size_t{64} * 1024 * 1024;

    // Reads and decodes a sound file (Ogg Vorbis or WAV, see ClipDecoding) at once. A missing, unreadable or
    // undecodable file logs one line naming it and gives none.
    static std::shared_ptr<const AudioClip> LoadFile(const std::string& path, std::string name);
    // From samples made in memory (synthesised sounds, tests). None when the data is not a valid sound.
    static std::shared_ptr<const AudioClip> FromPcm(std::string name, PcmData pcm);

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_Pcm.sampleRate; }
    int Channels() const { return m_Pcm.channels; }
    size_t Frames() const { return m_Pcm.samples.size() / static_cast<size_t>(m_Pcm.channels); }
    const std::vector<int16_t>& Samples() const { return m_Pcm.samples; }
    // Duration in seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / m_Pcm.sampleRate); }

private:
    AudioClip(std::string name, PcmData pcm) : m_Name(std::move(name)), m_Pcm(std::move(pcm)) {}

    std::string m_Name;
    PcmData m_Pcm;
};

} // namespace Engine
