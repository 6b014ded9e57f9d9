#pragma once
#include <deque>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays nothing and opens no device: headless runs and tests. Remembers the names of the last clips it
// was asked to start, so that a test can see what would have been heard.
class SilentAudioBackend final : public AudioBackend {
public:
    static constexpr size_t HISTORY_SIZE = 256;

    const char* Name() const override { return "silent"; }
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) override;
    void SetGain(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
    void Stop(VoiceId) override {}

    // Oldest first, at most HISTORY_SIZE names.
    const std::deque<std::string>& StartedClips() const { return m_Started; }
    void ClearHistory() { m_Started.clear(); }

private:
    VoiceId m_NextVoice = 1;
    std::deque<std::string> m_Started;
};

} // namespace Engine
