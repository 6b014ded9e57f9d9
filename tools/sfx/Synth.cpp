/*
 * Generates and shapes mono sound in memory and moves it to and from WAV files. Tones and filtered
 * noise are added sample by sample into a shared buffer that grows to fit, each shaped by the same
 * envelope, so sounds overlap freely and the sum may exceed full scale. Finishing steps then work
 * in place on the whole buffer: folding a loop, trimming, filtering, levelling and fading.
 * Levelling belongs before writing, since the writer clips whatever lies beyond -1..1. The reader
 * converts its input to the common sample rate, so spoken recordings can go through the same
 * steps.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace Mooncap::Sfx {

namespace {
constexpr double TWO_PI = 6.283185307179586;

// Phase is counted in cycles, not radians, and only its fractional part matters.
float Oscillate(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(TWO_PI * p));
    // Starts at -1, reaches 1 at half a cycle and returns; the attack ramp hides the start away
    // from zero.
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Square: return static_cast<float>(std::tanh(4 * std::sin(TWO_PI * p)) * 0.8); // rounded edges
    case Wave::Saw: {
        // A handful of harmonics: bright enough, never harsh.
        double s = 0;
        // Six harmonics at strength 1/n peak at about 1.62, which the 0.55 below brings to roughly
        // 0.89.
        for (int n = 1; n <= 6; ++n) s += std::sin(TWO_PI * p * n) / n;
        return static_cast<float>(s * 0.55);
    }
    }
    return 0;
}

// Multiplies the three stages together instead of running them in turn. Decay therefore already
// acts during the attack, and a note shorter than attack plus release never reaches full level.
// After one decay time the level is down to about 37%. Zero attack or release skips that ramp and
// its division, but decay must not be zero.
float Envelope(float t, float seconds, float attack, float decay, float release) {
    float e = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    e *= std::exp(-t / decay);
    const float left = seconds - t;
    if (release > 0 && left < release) e *= std::max(0.0f, left / release);
    return e;
}

// Only ever enlarges: what is already mixed stays, and new samples are silent so they can be added
// to.
void Grow(Buffer& buffer, size_t size) {
    if (buffer.size() < size) buffer.resize(size, 0.0f);
}

// Small xorshift generator: same seed, same noise, on every machine.
struct NoiseSource {
    // Must never be zero, because xorshift would then return zero forever. Multiplying by an odd
    // constant keeps every nonzero seed nonzero, and seed 0 gets a fixed start value.
    uint32_t state;
    explicit NoiseSource(uint32_t seed) : state(seed ? seed * 2654435761u : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Share of the distance to the input that a one-pole low-pass covers per sample: about 0.57 at
// 6000 Hz. The floor of 1 Hz keeps it above zero, so the filter never freezes.
float OnePoleCoefficient(float cutoffHz) {
    return 1.0f - std::exp(static_cast<float>(-TWO_PI) * std::max(1.0f, cutoffHz) / SAMPLE_RATE);
}
} // namespace

// Note 69 is 440 Hz and each 12 notes double the frequency, so 81 gives 880 Hz.
float MidiToHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

// Negative times count as zero, which also keeps the conversion to an unsigned size valid.
size_t Samples(float seconds) { return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * SAMPLE_RATE)); }

void AddTone(Buffer& buffer, float at, const Tone& tone) {
    const size_t start = Samples(at);
    const size_t count = Samples(tone.seconds);
    Grow(buffer, start + count);
    // Both frequencies must be above zero for the exponential glide. Halfway from 140 to 48 Hz it
    // passes 82 Hz, the geometric mean, so the pitch falls by equal intervals in equal times.
    const double ratio = tone.endHz / tone.startHz;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        double hz = tone.startHz * std::pow(ratio, t / tone.seconds);
        if (tone.vibratoSemitones > 0)
            hz *= std::pow(2.0, tone.vibratoSemitones / 12.0 * std::sin(TWO_PI * tone.vibratoHz * t));
        // Adding up the phase keeps the wave continuous while the frequency moves; computing it as
        // hz times t would bend the pitch wrongly during glides and vibrato.
        phase += hz / SAMPLE_RATE;
        buffer[start + i] +=
            tone.gain * Envelope(t, tone.seconds, tone.attack, tone.decay, tone.release) * Oscillate(tone.wave, phase);
    }
}

void AddHiss(Buffer& buffer, float at, const Hiss& hiss, uint32_t seed) {
    const size_t start = Samples(at);
    const size_t count = Samples(hiss.seconds);
    Grow(buffer, start + count);
    NoiseSource noise(seed);
    float low = 0, lowOfHigh = 0, low2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // Runs from 0 to exactly 1 on the last sample; a single-sample burst would otherwise
        // divide by zero.
        const float f = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float highCut = hiss.highCutStartHz + (hiss.highCutEndHz - hiss.highCutStartHz) * f;
        const float lowCut = hiss.lowCutStartHz + (hiss.lowCutEndHz - hiss.lowCutStartHz) * f;
        const float n = noise.Next();
        // Two one-pole low-passes at the upper edge, minus a low-pass at the lower edge: a soft band-pass.
        const float a = OnePoleCoefficient(highCut);
        // The order matters: each stage feeds on the value the previous one has just updated.
        // Coefficients are recomputed per sample because the edges may be sweeping.
        low += a * (n - low);
        low2 += a * (low - low2);
        lowOfHigh += OnePoleCoefficient(lowCut) * (low2 - lowOfHigh);
        const float band = (low2 - lowOfHigh) * 2.0f;
        buffer[start + i] += hiss.gain * Envelope(t, hiss.seconds, hiss.attack, hiss.decay, hiss.release) * band;
    }
}

void FoldIntoLoop(Buffer& buffer, float seconds) {
    const size_t length = Samples(seconds);
    Grow(buffer, length);
    // The modulo wraps a tail longer than the loop round several times. The loop must be at least
    // one sample long, or this would divide by zero.
    for (size_t i = length; i < buffer.size(); ++i) buffer[i % length] += buffer[i];
    buffer.resize(length);
}

void Normalise(Buffer& buffer, float targetRmsDb, float peakCeilingDb) {
    if (buffer.empty()) return;
    double mean = 0;
    for (float s : buffer) mean += s;
    mean /= static_cast<double>(buffer.size());
    float peak = 0;
    for (float& s : buffer) {
        s -= static_cast<float>(mean);
        peak = std::max(peak, std::fabs(s));
    }
    // Silence, or a constant signal once its offset is gone, is left at zero instead of being
    // scaled by infinity.
    if (peak <= 0) return;
    double sum = 0;
    size_t counted = 0;
    for (float s : buffer) {
        // Pauses are left out, so a sparse sound is not boosted just for containing silence.
        if (std::fabs(s) < peak * 0.01f) continue;
        sum += static_cast<double>(s) * s;
        ++counted;
    }
    const float rms = counted ? static_cast<float>(std::sqrt(sum / static_cast<double>(counted))) : peak;
    const float wanted = std::pow(10.0f, targetRmsDb / 20.0f) / rms;
    const float ceiling = std::pow(10.0f, peakCeilingDb / 20.0f) / peak;
    // The smaller gain wins. With RMS 0.1, peak 0.8, and targets of -16 and -1 dB, loudness asks
    // for 1.58 but the ceiling allows 1.11, so the result stays quieter than the target.
    const float gain = std::min(wanted, ceiling);
    for (float& s : buffer) s *= gain;
}

void FadeEdges(Buffer& buffer, float fadeInSeconds, float fadeOutSeconds) {
    const size_t in = std::min(buffer.size(), Samples(fadeInSeconds));
    // The outermost sample at each end becomes exactly zero. Each fade is limited to the buffer's
    // length, and on very short sounds the two overlap and multiply.
    for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    const size_t out = std::min(buffer.size(), Samples(fadeOutSeconds));
    for (size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void TrimSilence(Buffer& buffer, float threshold, float pad) {
    size_t first = 0, last = buffer.size();
    while (first < last && std::fabs(buffer[first]) < threshold) ++first;
    while (last > first && std::fabs(buffer[last - 1]) < threshold) --last;
    const size_t keep = Samples(pad);
    // Sizes are unsigned, so the comparison prevents wrapping below zero. In an entirely quiet
    // buffer first has reached the end, and only the last pad seconds survive.
    first = first > keep ? first - keep : 0;
    last = std::min(buffer.size(), last + keep);
    buffer =
        Buffer(buffer.begin() + static_cast<std::ptrdiff_t>(first), buffer.begin() + static_cast<std::ptrdiff_t>(last));
}

void LowPass(Buffer& buffer, float cutoffHz) {
    const float a = OnePoleCoefficient(cutoffHz);
    float y = 0;
    for (float& s : buffer) {
        y += a * (s - y);
        s = y;
    }
}

namespace {
// Writes the low byte first whatever the machine's own byte order, as WAV requires.
void PutU32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.write(b, 4);
}
void PutU16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    out.write(b, 2);
}
// The top byte is widened before shifting, since a value of 128 or more would run into the sign
// bit of an int.
uint32_t GetU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t GetU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
} // namespace

bool WriteWav(const std::string& path, const Buffer& buffer, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate * 2));
    PutU16(out, 2);
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float s : buffer) {
        // Scaling by 32767 maps -1 and 1 symmetrically, so neither end overflows 16 bits.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return static_cast<bool>(out);
}

// Walks the file's chunks, skipping unknown ones, until it finds the samples. The format chunk has
// to come before the data chunk because the search stops there. On failure the caller's buffer is
// left untouched.
bool ReadWav(const std::string& path, Buffer& buffer) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    int channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = GetU32(&bytes[at + 4]);
        const size_t body = at + 8;
        // espeak-ng writes its data chunk size as "unknown" when streaming: take what is there.
        const size_t available = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
            if (GetU16(&bytes[body]) != 1) return false;
            channels = GetU16(&bytes[body + 2]);
            rate = static_cast<int>(GetU32(&bytes[body + 4]));
            bits = GetU16(&bytes[body + 14]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = &bytes[body];
            dataSize = available;
            break;
        }
        // Chunks are padded to an even length, so a 5-byte body advances by 6.
        at = body + available + (available & 1);
    }
    if (!data || channels < 1 || rate <= 0 || (bits != 8 && bits != 16)) return false;
    const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
    // Integer division drops an incomplete last frame.
    const size_t frames = dataSize / frameBytes;
    Buffer source(frames);
    for (size_t i = 0; i < frames; ++i) {
        const unsigned char* p = data + i * frameBytes;
        // 16-bit samples are signed, while 8-bit ones are unsigned with silence at 128.
        source[i] = bits == 16 ? static_cast<int16_t>(GetU16(p)) / 32768.0f : (p[0] - 128) / 128.0f;
    }
    const double step = static_cast<double>(rate) / SAMPLE_RATE;
    // Covers the span from first to last frame: 3 frames at 22050 Hz have step 0.5 and give 5
    // samples. The check for zero frames avoids wrapping frames - 1; a file with no samples yields
    // an empty buffer and still succeeds.
    const size_t outFrames = frames ? static_cast<size_t>(static_cast<double>(frames - 1) / step) + 1 : 0;
    buffer.assign(outFrames, 0.0f);
    for (size_t i = 0; i < outFrames; ++i) {
        const double x = static_cast<double>(i) * step;
        const size_t k = static_cast<size_t>(x);
        const float f = static_cast<float>(x - static_cast<double>(k));
        // The last frame has no successor, so it is paired with itself.
        const float next = k + 1 < frames ? source[k + 1] : source[k];
        buffer[i] = source[k] + (next - source[k]) * f;
    }
    return true;
}

} // namespace Mooncap::Sfx
