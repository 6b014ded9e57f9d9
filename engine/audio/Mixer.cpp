/*
 * Keeps a list of voices, each with its own fractional position in its clip, and sums them into
 * the output buffer. Start, Stop and the setters edit the list, while Mix moves the positions
 * forward and marks voices that have run out. Samples are scaled from 16-bit to the -1..1 range as
 * part of each voice's gain.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {
constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
} // namespace

VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
    RemoveEnded();
    // Refusing empty clips keeps the frame count above 0, which the std::fmod in Mix needs.
    if (!clip || clip->Frames() == 0) return 0;
    Voice voice;
    voice.id = m_NextVoice++;
    // A 44100 Hz clip on a 48000 Hz output advances 0.91875 clip frames per output frame.
    voice.step = static_cast<double>(clip->SampleRate()) / m_OutputRate;
    voice.clip = std::move(clip);
    voice.gain = Clamp01(gain);
    voice.loop = loop;
    m_Voices.push_back(std::move(voice));
    return m_Voices.back().id;
}

Mixer::Voice* Mixer::Find(VoiceId voice) {
    for (Voice& v : m_Voices)
        if (v.id == voice) return &v;
    return nullptr;
}

void Mixer::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Find(voice)) v->gain = Clamp01(gain);
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void Mixer::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) v->ended = true;
    RemoveEnded();
}

void Mixer::RemoveEnded() {
    // Erasing a voice may release the last reference to its clip, and so free its samples.
    std::erase_if(m_Voices, [](const Voice& v) { return v.ended; });
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
    for (Voice& v : m_Voices) {
        if (v.ended) continue;
        const std::vector<int16_t>& s = v.clip->Samples();
        const size_t count = v.clip->Frames();
        const bool stereo = v.clip->Channels() == 2;
        const float gain = v.gain * SAMPLE_SCALE;
        for (int i = 0; i < frames; ++i) {
            // Tested before reading, so the index below stays inside the clip. A position left
            // past the end by the last step is caught here too, even when that step was in the
            // previous Mix call.
            if (v.position >= static_cast<double>(count)) {
                if (!v.loop) {
                    v.ended = true;
                    break;
                }
                // Keeps the fraction, so loops do not drift: in a clip of 100 frames, 100.4
                // becomes 0.4. It also copes with a step longer than the whole clip.
                v.position = std::fmod(v.position, static_cast<double>(count));
            }
            const size_t at = static_cast<size_t>(v.position);
            // At position 10.25 this is 0.25, so neighbouring samples of 100 and 200 give 125.
            const float t = static_cast<float>(v.position - static_cast<double>(at));
            // Past the last frame a looping voice blends into its first, another one holds its last.
            const size_t next = at + 1 < count ? at + 1 : (v.loop ? 0 : at);
            float left, right;
            if (stereo) {
                left = s[2 * at] + t * (s[2 * next] - s[2 * at]);
                right = s[2 * at + 1] + t * (s[2 * next + 1] - s[2 * at + 1]);
            } else {
                left = right = s[at] + t * (s[next] - s[at]);
            }
            out[2 * i] += left * gain;
            out[2 * i + 1] += right * gain;
            v.position += v.step;
        }
    }
    // Clamped only after all voices are added, so loud voices of opposite sign can still cancel
    // out.
    for (size_t i = 0; i < 2 * static_cast<size_t>(std::max(frames, 0)); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace Engine
