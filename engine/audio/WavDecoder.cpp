/*
 * Turns the bytes of a RIFF WAVE file into interleaved 16-bit samples. DecodeWav walks the chunks
 * from byte 12, has ReadFormat fill and check a Format, and stops at the data chunk, so the format
 * chunk has to come first. ReadSample then converts one sample at a time and relies on ReadFormat
 * having refused every tag and bit depth it does not handle. Each failure leaves its reason
 * through Fail.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int MAX_CHANNELS = 8;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift, so a top byte of 0x80 or more is not shifted into the
// sign bit of an int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// NaN and infinities become silence. The scale is 32767 on both sides, so -1.0 gives -32767 and
// 0.5 gives 16384.
int16_t FromUnit(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, -1.0, 1.0);
    return static_cast<int16_t>(std::lround(v * 32767.0));
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    uint32_t rate = 0;
    int bits = 0;
};

// One sample of the given format at p, as 16-bit.
int16_t ReadSample(const Format& f, const uint8_t* p) {
    if (f.tag == FORMAT_FLOAT) {
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, sizeof v); // files are little-endian, as is every platform we build for
            return FromUnit(v);
        }
        // ReadFormat lets only 32 and 64 bits through for floats, so this is the 64-bit case.
        double v;
        std::memcpy(&v, p, sizeof v);
        return FromUnit(v);
    }
    switch (f.bits) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    case 8: return static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
    case 16: return static_cast<int16_t>(U16(p));
    // Keeps the upper two of three little-endian bytes: 56 34 12 gives 0x1234. The low byte is
    // dropped without rounding, as the low half is for 32 bits below.
    case 24: return static_cast<int16_t>(p[1] | (p[2] << 8));
    default: return static_cast<int16_t>(U16(p + 2));
    }
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool ReadFormat(const uint8_t* chunk, uint32_t size, Format& f, std::string* error) {
    // The fields read below end at byte 16.
    if (size < 16) return Fail(error, "its format chunk is too short");
    f.tag = U16(chunk);
    f.channels = U16(chunk + 2);
    f.rate = U32(chunk + 4);
    f.bits = U16(chunk + 14);
    if (f.tag == FORMAT_EXTENSIBLE) {
        // The real format is the first two bytes of the sub-format GUID, after 8 bytes of extension fields.
        if (size < 40) return Fail(error, "its extensible format chunk is too short");
        f.tag = U16(chunk + 24);
    }
    if (f.tag != FORMAT_PCM && f.tag != FORMAT_FLOAT)
        return Fail(error, "its sample format " + std::to_string(f.tag) + " is neither integer PCM nor float");
    if (f.channels < 1 || f.channels > MAX_CHANNELS)
        return Fail(error, "it has " + std::to_string(f.channels) + " channels (1 to 8 are read)");
    if (f.rate < PcmData::MIN_RATE || f.rate > PcmData::MAX_RATE)
        return Fail(error, "its sample rate " + std::to_string(f.rate) + " Hz is out of range");
    // Every accepted depth is a whole number of bytes and channels is at least 1, so the frame
    // size DecodeWav divides by is never zero.
    const bool intOk = f.tag == FORMAT_PCM && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatOk = f.tag == FORMAT_FLOAT && (f.bits == 32 || f.bits == 64);
    if (!intOk && !floatOk) return Fail(error, "its " + std::to_string(f.bits) + "-bit samples are not supported");
    return true;
}

} // namespace

std::optional<PcmData> DecodeWav(std::span<const uint8_t> bytes, std::string* error) {
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    // The size test comes first, so neither comparison reads past a short or empty input.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        Fail(error, "it is not a RIFF WAVE file");
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t missingBytes = 0;
    size_t at = 12;
    // A whole 8-byte chunk header must fit, which also keeps the subtraction for available from
    // wrapping.
    while (at + 8 <= size) {
        const uint8_t* header = data + at;
        const uint32_t declared = U32(header + 4);
        const size_t available = size - at - 8;
        const uint8_t* body = header + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (declared > available) {
                Fail(error, "its format chunk is cut off");
                return std::nullopt;
            }
            if (!ReadFormat(body, declared, format, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            samples = body;
            // With 1000 bytes declared and 600 present, 600 are decoded and missingBytes is 400.
            sampleBytes = std::min<size_t>(declared, available);
            missingBytes = declared - sampleBytes;
            break;
        }
        // No chunk can follow one that runs past the end; the checks below then report what was
        // not found.
        if (declared > available) break;
        // A declared size of 5 advances by 14. The pad byte may carry the position one past the
        // end, which the loop condition catches.
        at += 8 + size_t{declared} + (declared & 1); // chunks are padded to an even size
    }
    if (!haveFormat) {
        Fail(error, "it has no format chunk before its samples");
        return std::nullopt;
    }
    if (!samples) {
        Fail(error, "it has no data chunk");
        return std::nullopt;
    }
    const size_t sampleSize = static_cast<size_t>(format.bits / 8);
    const size_t frameSize = sampleSize * static_cast<size_t>(format.channels);
    // Rounds down, dropping a partial last frame: 10 bytes of 16-bit stereo make 2 frames.
    const size_t frames = sampleBytes / frameSize;
    if (frames == 0) {
        Fail(error, "it holds no samples");
        return std::nullopt;
    }

    PcmData pcm;
    pcm.missingBytes = missingBytes;
    pcm.sampleRate = static_cast<int>(format.rate);
    pcm.channels = std::min(format.channels, 2);
    pcm.samples.resize(frames * static_cast<size_t>(pcm.channels));
    int16_t* out = pcm.samples.data();
    for (size_t i = 0; i < frames; ++i) {
        // The step covers all the file's channels although at most two are copied: 16-bit with six
        // channels steps 12 bytes and reads offsets 0 and 2.
        const uint8_t* frame = samples + i * frameSize;
        for (int c = 0; c < pcm.channels; ++c) *out++ = ReadSample(format, frame + static_cast<size_t>(c) * sampleSize);
    }
    return pcm;
}

} // namespace Engine
