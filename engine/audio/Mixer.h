#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Adds the voices together into interleaved stereo float frames at the output rate, converting each clip's
// rate by linear interpolation; mono clips sound on both sides. Not thread-safe: the SDL backend calls Mix
// from the audio thread and everything else from the main thread, with the device locked.
class Mixer {
public:
    explicit Mixer(int outputRate) : m_OutputRate(outputRate) {}

    VoiceId Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop);
    void SetGain(VoiceId voice, float gain);
    void SetLoop(VoiceId voice, bool loop);
    void Stop(VoiceId voice);

    // Overwrites `frames` stereo frames of `out`, clamped to -1..1. Allocates and frees nothing: a voice that
    // reaches its end is only marked, and removed by the next Start or Stop.
    void Mix(float* out, int frames);

    // Voices not yet removed, ended ones included until then.
    size_t VoiceCount() const { return m_Voices.size(); }
    int OutputRate() const { return m_OutputRate; }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0; // in frames of the clip
        double step = 1;     // clip frames per output frame
        float gain = 1;
        bool loop = false;
        bool ended = false;
    };
    Voice* Find(VoiceId voice);
    void RemoveEnded();

    int m_OutputRate;
    VoiceId m_NextVoice = 1;
    std::vector<Voice> m_Voices;
};

} // namespace Engine
