#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace Engine {

// The sound device through SDL audio, fed by our Mixer from SDL's audio thread: 48 kHz (or what the device
// offers) stereo float. Every call from the game locks the device briefly.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int WANTED_RATE = 48000;
    static constexpr int BUFFER_FRAMES = 1024; // about 21 ms at 48 kHz

    // Opens the system's default output device; none (with one log line) when there is no device.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "SDL audio"; }
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool paused) override;

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, uint8_t* stream, int length);

    uint32_t m_Device = 0;
    Mixer m_Mixer{WANTED_RATE};
};

} // namespace Engine
