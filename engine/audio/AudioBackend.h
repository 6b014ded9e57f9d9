#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

// Names one sound being played by a backend; 0 is no voice. Ids are never reused, so a stale id is harmless.
using VoiceId = uint64_t;

// Where AudioSources send their sound. Sources keep their own clocks in game time; a backend only makes
// the sound heard (or not), so what the game sees never depends on which backend runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts the clip from its beginning at gain 0..1; a looping voice repeats until stopped.
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Stopping a voice that already ended, or an unknown one, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    // Paused: nothing is heard and every voice keeps its place until unpaused (the game's window went to the
    // back). A backend that makes no sound has nothing to do.
    virtual void SetPaused(bool /*paused*/) {}
};

} // namespace Engine
