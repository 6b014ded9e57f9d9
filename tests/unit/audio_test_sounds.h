#pragma once
// Tiny sounds made in the tests: WAV bytes of any layout, and clips of an exact length.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace AudioTest {

struct WavLayout {
    uint16_t format = 1;    // 1 integer PCM, 3 float, 0xFFFE extensible
    uint16_t subFormat = 1; // for extensible
    int channels = 1;
    int rate = 8000;
    int bits = 16;
};

inline void PutU16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i])); // not insert: GCC 12 warns falsely
}

// Samples are -1..1, interleaved, encoded in the layout's format.
inline std::vector<uint8_t> EncodeSamples(const WavLayout& l, const std::vector<double>& samples) {
    std::vector<uint8_t> out;
    const uint16_t kind = l.format == 0xFFFE ? l.subFormat : l.format;
    for (double s : samples) {
        if (kind == 3 && l.bits == 32) {
            const float f = static_cast<float>(s);
            uint32_t u;
            std::memcpy(&u, &f, 4);
            PutU32(out, u);
        } else if (kind == 3) {
            uint64_t u;
            std::memcpy(&u, &s, 8);
            PutU32(out, static_cast<uint32_t>(u));
            PutU32(out, static_cast<uint32_t>(u >> 32));
        } else if (l.bits == 8) {
            out.push_back(static_cast<uint8_t>(std::lround(s * 127.0) + 128));
        } else {
            const double scale = std::ldexp(1.0, l.bits - 1) - 1;
            const int64_t v = std::llround(s * scale);
            for (int i = 0; i < l.bits / 8; ++i)
                out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        }
    }
    return out;
}

// A whole WAV file; `extraChunk` (a LIST chunk of odd size) goes between the format and the data.
inline std::vector<uint8_t> MakeWav(const WavLayout& l, const std::vector<double>& samples, bool extraChunk = false) {
    const std::vector<uint8_t> data = EncodeSamples(l, samples);
    std::vector<uint8_t> fmt;
    PutU16(fmt, l.format);
    PutU16(fmt, static_cast<uint32_t>(l.channels));
    PutU32(fmt, static_cast<uint32_t>(l.rate));
    PutU32(fmt, static_cast<uint32_t>(l.rate * l.channels * l.bits / 8));
    PutU16(fmt, static_cast<uint32_t>(l.channels * l.bits / 8));
    PutU16(fmt, static_cast<uint32_t>(l.bits));
    if (l.format == 0xFFFE) {
        PutU16(fmt, 22);
        PutU16(fmt, static_cast<uint32_t>(l.bits));
        PutU32(fmt, 0); // channel mask
        PutU16(fmt, l.subFormat);
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    PutU32(body, static_cast<uint32_t>(fmt.size()));
    body.insert(body.end(), fmt.begin(), fmt.end());
    if (extraChunk) {
        PutTag(body, "LIST");
        PutU32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0}); // odd size, one pad byte
    }
    PutTag(body, "data");
    PutU32(body, static_cast<uint32_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    PutU32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A 16-bit mono WAV of `seconds` of a quiet square wave at 8 kHz.
inline std::vector<uint8_t> ToneWav(double seconds) {
    std::vector<double> samples(static_cast<size_t>(std::lround(seconds * 8000)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 8) % 2 ? 0.25 : -0.25;
    return MakeWav({}, samples);
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A checked-in sound of tests/data/sounds (Ogg Vorbis files made with oggenc from sines).
inline std::vector<uint8_t> SoundFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(MOONCAP_TEST_DATA_DIR) / "sounds" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A clip of exactly `seconds` at 1000 frames per second (lengths in whole milliseconds are exact).
inline std::shared_ptr<const Engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    Engine::PcmData pcm;
    pcm.sampleRate = 1000;
    pcm.channels = 1;
    pcm.samples.assign(static_cast<size_t>(std::lround(seconds * 1000)), 1000);
    return Engine::AudioClip::FromPcm(name, std::move(pcm));
}

// Remembers what the sources asked of it: one line per call.
class RecordingBackend final : public Engine::AudioBackend {
public:
    struct Voice {
        std::string clip;
        float gain = 0;
        bool loop = false;
        bool stopped = false;
    };
    const char* Name() const override { return "recording"; }
    Engine::VoiceId Start(std::shared_ptr<const Engine::AudioClip> clip, float gain, bool loop) override {
        voices.push_back({clip ? clip->Name() : "", gain, loop, false});
        return voices.size();
    }
    void SetGain(Engine::VoiceId v, float gain) override { voices.at(v - 1).gain = gain; }
    void SetLoop(Engine::VoiceId v, bool loop) override { voices.at(v - 1).loop = loop; }
    void Stop(Engine::VoiceId v) override { voices.at(v - 1).stopped = true; }
    std::vector<Voice> voices;
};

} // namespace AudioTest
