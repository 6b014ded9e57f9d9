/*
 * Holds the program's one current backend, together with the pause state and a generation number
 * that outlive it. The three Use functions all switch through Replace, which raises the generation
 * so that sources can tell their old voices are gone. There is a backend from the first call on,
 * so Backend() can return a reference.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace Engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    bool device = false;
    bool paused = false;
    uint64_t generation = 1;
};
State& Current() {
    static State state;
    return state;
}
void Replace(std::unique_ptr<AudioBackend> backend, bool device) {
    State& s = Current();
    s.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    s.device = device;
    ++s.generation;
    // A new backend has not heard of an earlier pause, so it is told here.
    if (s.paused) s.backend->SetPaused(true);
}
} // namespace

bool AudioSystem::UseDevice() {
    // Returning early keeps the open device, its voices and the generation.
    if (Current().device) return true;
    std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open();
    const bool opened = sdl != nullptr;
    // When opening failed, sdl is null and Replace installs a silent backend, even over one given
    // to UseBackend.
    Replace(std::move(sdl), opened);
    return opened;
}

void AudioSystem::UseSilent() { Replace(nullptr, false); }
void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) { Replace(std::move(backend), false); }
AudioBackend& AudioSystem::Backend() { return *Current().backend; }
bool AudioSystem::IsUsingDevice() { return Current().device; }
uint64_t AudioSystem::Generation() { return Current().generation; }

void AudioSystem::SetPaused(bool paused) {
    Current().paused = paused;
    Current().backend->SetPaused(paused);
}

bool AudioSystem::IsPaused() { return Current().paused; }

} // namespace Engine
