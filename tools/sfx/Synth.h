#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The few building blocks every recipe of the game's sounds is made of. Mono float samples in -1..1 at
// SAMPLE_RATE; times are seconds, frequencies hertz. Everything is deterministic: noise comes from a fixed
// seed, so the same recipe always gives the same bytes.
namespace Mooncap::Sfx {

constexpr int SAMPLE_RATE = 44100;
using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// A pitched note: glides exponentially from startHz to endHz over its length, rises over attack, then dies
// away with the decay time constant; the last `release` seconds ramp to silence so nothing ends in a click.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.2f;
    float attack = 0.004f;
    float decay = 1e9f; // time constant of the exponential fall; huge = held
    float release = 0.02f;
    float gain = 1;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
};

// A burst of filtered noise (whooshes, puffs, brushes, claps). The band-pass edges sweep linearly from the
// start values to the end values over the burst.
struct Hiss {
    float seconds = 0.2f;
    float attack = 0.01f;
    float decay = 1e9f;
    float release = 0.03f;
    float gain = 1;
    float lowCutStartHz = 200, lowCutEndHz = 200;     // high-pass edge
    float highCutStartHz = 4000, highCutEndHz = 4000; // low-pass edge
};

float MidiToHz(float midiNote);

// Length in samples of `seconds`.
size_t Samples(float seconds);

// Mix into buffer starting at `at` seconds; the buffer grows as needed.
void AddTone(Buffer& buffer, float at, const Tone& tone);
void AddHiss(Buffer& buffer, float at, const Hiss& hiss, uint32_t seed = 1);

// Makes a loop of exactly `seconds`: whatever rang past the end is mixed back into the start, so the last
// sample flows into the first without a click.
void FoldIntoLoop(Buffer& buffer, float seconds);

// Removes any constant offset, then scales so that the loudness of the sounding part (RMS over the part above
// a hundredth of the peak) reaches targetRmsDb, unless that would push the peak over peakCeilingDb.
void Normalise(Buffer& buffer, float targetRmsDb, float peakCeilingDb);
// Short linear fades at both ends (one-shot sounds only; loops keep their ends).
void FadeEdges(Buffer& buffer, float fadeInSeconds, float fadeOutSeconds);
// Drops leading and trailing samples quieter than threshold (linear), keeping `pad` seconds of each.
void TrimSilence(Buffer& buffer, float threshold, float pad);
// One-pole low-pass in place: softens a buzzy source.
void LowPass(Buffer& buffer, float cutoffHz);

// 16-bit PCM mono WAV files.
bool WriteWav(const std::string& path, const Buffer& buffer, int sampleRate = SAMPLE_RATE);
// Reads 8/16-bit PCM WAV (mono or the first channel), resampled linearly to SAMPLE_RATE.
bool ReadWav(const std::string& path, Buffer& buffer);

} // namespace Mooncap::Sfx
