#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Holds the device lock for the lifetime of the scope, so the audio thread never mixes mid-change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : m_Device(device) { SDL_LockAudioDevice(m_Device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(m_Device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID m_Device;
};
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: SDL audio could not start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = WANTED_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SdlAudioBackend::Callback;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what we ask: SDL converts format and channels for us.
    backend->m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backend->m_Device == 0) {
        Log::Warning(std::string("No sound: the audio device could not be opened: ") + SDL_GetError());
        return nullptr; // the destructor quits the audio subsystem
    }
    // The device opens paused, so the callback does not run yet.
    backend->m_Mixer = Mixer(obtained.freq);
    SDL_PauseAudioDevice(backend->m_Device, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("Sound on ") + (driver ? driver : "an unnamed driver") + " at " +
              std::to_string(obtained.freq) + " Hz");
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device); // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int length) {
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<SdlAudioBackend*>(self)->m_Mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

VoiceId SdlAudioBackend::Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
    DeviceLock lock(m_Device);
    return m_Mixer.Start(std::move(clip), gain, loop);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    DeviceLock lock(m_Device);
    m_Mixer.SetGain(voice, gain);
}

void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
    DeviceLock lock(m_Device);
    m_Mixer.SetLoop(voice, loop);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    DeviceLock lock(m_Device);
    m_Mixer.Stop(voice);
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (m_Device != 0) SDL_PauseAudioDevice(m_Device, paused ? 1 : 0);
}

} // namespace Engine
